-- The framework's services and the game's managers. This scene stays for the whole run.

local ui = require "Kit.ui"

-- An object that holds one component and is named after it.
local function service(component, fields)
  local described = { component }
  for field, value in pairs(fields or {}) do described[field] = value end
  return { name = component, components = { described } }
end

local framework = { name = "Framework",
  service "BaseComponent",
  service "ConfigComponent",
  service "DataNodeComponent",
  service "DataTableComponent",
  service "DebuggerComponent",
  service "DownloadComponent",
  service("EntityComponent", { groupHelper = "GameMainEntityGroupHelper" }),
  service "EventComponent",
  service "FsmComponent",
  service "LocalizationComponent",
  service "NetworkComponent",
  service "ObjectPoolComponent",
  service "ResourceComponent",
  service "SceneComponent",
  service "SettingComponent",
  service("SoundComponent", { groups = { Music = 1, Sound = 8, UISound = 4 } }),
  service "WebRequestComponent",
}

local forms = { name = "Forms",
  components = {
    { "RectTransform" },
    { "Canvas" },
    { "CanvasScaler" },
    { "UIAdapt" },
    { "BackKeyListener" },
    { "UIComponent",
      -- Bottom to top.
      groups = { "Background", "Gaming", "Pop", "TopBar", "Banner", "Guide", "System" },
      groupHelper = "UGuiGroupHelper",
    },
  },
}

local managers = { name = "Managers",
  -- Foundation.
  service "LocalizationMgrComponent",
  service "SettingMgrComponent",
  service "DataTableMgrComponent",
  service "GlobalMgrComponent",
  service "PlayerData",
  service "AudioListenerInstance",

  -- Presentation.
  service("UISprites", require "Kit.ui.shared_sprites"),
  { name = "PoolMgr", components = { { "PoolMgr", itemPool = { "ItemMoneyAdd" } } }, ui.money_pop_up() },
  { name = "EventSystem",
    components = { { "EventSystem" }, { "EventSystemComponent", _eventSystem = "." } } },
  service "RaycasterMgrComponent",

  -- Sports.
  service "SportMgrComponent",
  service "PlusMgr",

  -- Venue.
  service "CustomerMgrComponent",
  service "LineUpMgrComponent",
  service "GateMgrComponent",
  service "LockerMgrComponent",
  service "TerrainMgrComponent",
  service "BusyMgrComponent",
  service "CarMgrComponent",
  service "VendingMgrComponent",
  service "InvestorMgrComponent",
  service "SpectatorMgrComponent",

  -- Progression.
  service "CardMgrComponent",
  service "AdministrationMgrComponent",
  service "MarketingMgrComponent",
  service "RebronMgrComponent",
  service "OfflineMgrComponent",

  -- Goals.
  service "TaskMgrComponent",
  service "GuideMgrComponent",
  service "MatchMgrComponent",
  service "SportTeamMatchMgrComponent",

  -- Main screen.
  service "AdsMgr",
  service "ADMgrComponent",
  service "PopFormMgrComponent",
  service "NotificationMgrComponent",
}

-- The first is entered at start.
local procedures = { name = "Procedures",
  components = {
    { "ProcedureComponent" },
    { "ProcedureLaunch" },
    { "ProcedurePreload" },
    { "ProcedureChangeScene" },
    { "ProcedureBeforeGame" },
    { "ProcedureGame" },
  },
}

return { framework, forms, managers, procedures }
