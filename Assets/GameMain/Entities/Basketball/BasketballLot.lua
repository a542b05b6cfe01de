return require("GameMain.Sports.Basketball.sport"):empty_lot()
