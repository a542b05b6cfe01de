return require("GameMain.Sports.Golf.tees").club()
