return require "Kit.ui.question"("blue", "🌟", "buy")
