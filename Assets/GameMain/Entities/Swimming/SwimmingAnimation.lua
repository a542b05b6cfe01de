return require("GameMain.Sports.Swimming.swimmers").swimmer()
