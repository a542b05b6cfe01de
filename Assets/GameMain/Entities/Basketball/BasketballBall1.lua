return require("GameMain.Sports.Basketball.ball").skin(1)
