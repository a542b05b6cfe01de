// The base of every saved object. Each is stored as one JSON object of the fields that it describes, under
// its class's `settingName`. A field's initialiser is its first-run value, which also stands in for a member
// that a stored object lacks.
#pragma once

namespace fh {

class Fields;

struct BaseSettingObject {
  virtual ~BaseSettingObject() = default;

  virtual void Describe(Fields& fields) = 0;
  virtual void InitDefaultSetting() = 0;
  // Whether the game can run on these values. What is not valid is neither loaded nor saved.
  virtual bool IsValid() const { return true; }
};

template <class Self>
struct SettingObject : BaseSettingObject {
  void InitDefaultSetting() override { static_cast<Self&>(*this) = Self(); }
};

}  // namespace fh
