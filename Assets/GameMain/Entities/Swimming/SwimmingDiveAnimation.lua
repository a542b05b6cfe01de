return require("GameMain.Sports.Swimming.swimmers").diver()
