return require("GameMain.Sports.Golf.golfer")()
