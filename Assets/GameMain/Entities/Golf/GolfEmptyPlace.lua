return require("GameMain.Sports.Golf.tees").empty()
