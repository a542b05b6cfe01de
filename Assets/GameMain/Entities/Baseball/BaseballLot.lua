return require("GameMain.Sports.Baseball.sport"):empty_lot()
