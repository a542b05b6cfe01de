return require("GameMain.Sports.Tennis.sport"):prop(require("GameMain.Sports.Tennis.gear").game_ball(1))
