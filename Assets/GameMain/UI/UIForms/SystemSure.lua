return require "Kit.ui.question"("red", "⚠️", "close")
