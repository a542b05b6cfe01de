return require("GameMain.Sports.Golf.tees").practice()
