return require("GameMain.Sports.Football.sport"):prop(require("GameMain.Sports.Football.gear").game_ball(1))
