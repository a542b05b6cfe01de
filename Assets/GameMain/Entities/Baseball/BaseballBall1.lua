return require("GameMain.Sports.Baseball.sport"):prop(require("GameMain.Sports.Baseball.gear").game_ball(1))
