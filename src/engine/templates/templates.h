// Templates turns Lua files into objects. A file returns the description of one object:
//
//   return { name = "Gate", tag = "Gates", layer = 0, active = true,       -- all optional
//     pos = { 1, 0, 2 }, rot = { 0, 90, 0 }, scale = 1.5,
//     components = { { "Gate", speed = 2, door = "Frame/Door", enabled = true } },
//     { name = "Frame", { name = "Door" } },                               -- children; `false` is skipped
//   }
//
// A reference is a path (see Object::Find), tried from the component's object and then from each ancestor, or
// else the very table that describes the object. A reference left out takes the nearest descendant named as
// the field, and a list of references all those so named. The top object is named as the file by default.
//
// `require "Kit.ui"` runs Assets/Kit/ui.lua, once. A table is read once too, so never change one that an
// earlier template has returned. Lua has no io, os, debug or binary chunks here, and its math.random starts
// anew in every file.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class Object;

// Its message names the file and, where there is one, the object.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every function throws TemplateError.
class Templates {
 public:
  // The file's objects, built at first use and kept backstage, to be cloned.
  static const Object& Prototype(std::string_view asset);
  static Object& Instantiate(std::string_view asset, Object* parent = nullptr);

  // Prototypes ahead of their first use. A thread of its own runs these files, in this order after those
  // asked for before, and BuildPrepared() then builds their objects, which is all that is left to do in a
  // frame. Prototype() takes a file that has been run, waits for the one that is running, and runs one that
  // is still waiting itself. A file that fails is left for Prototype() to report where it is needed.
  static void Prepare(const std::vector<std::string>& assets);
  // Builds the prototypes of files that have been run, one and then more until `until`. True while any of
  // those asked for are still to be built.
  static bool BuildPrepared(std::chrono::steady_clock::time_point until);
  // The prototypes whose files Prototype() had to run itself, in this run.
  static int BuiltAtOnce();
  // Lets the file that is running finish, and drops the rest; before the engine shuts down.
  static void StopPreparing();
  // While a scene loads, the thread that prepares gives way to the files that the game's thread runs.
  static void SetLoading(bool loading);

  // Builds the objects backstage without keeping them, for what is needed once. Give them a parent next.
  static Object& Build(std::string_view asset);
  // The same from Lua text; `name` stands for the file in errors.
  static Object& BuildSource(std::string_view source, std::string_view name);
};

}  // namespace fh
