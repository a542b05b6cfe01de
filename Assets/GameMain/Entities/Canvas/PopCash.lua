-- Coins that spring up from a payment, and the amount for those who have no floating number.

local effects = require "Kit.effects"
local ui = require "Kit.ui"
local view = require "Kit.view"

return {
  components = {
    { "PopCashEffect", mAudioSource = "." },
    { "AudioSource", clip = "Assets/GameMain/Sounds/Coin.mp3" },
  },
  effects.coins { pos = { 0, 1.6, 0 } },
  view.billboard { name = "mTextMove", ui.hero { bind = "mText", size = 46, anchor = "center" } },
}
