-- Every text in English and Chinese, and the two modules that the host's text components ask.

local WORDS = {
    Motto = { "The lake remembers every step", "一步一江湖" },
    Name = { "Your name", "你的名号" }, Enter = { "Enter as a visitor", "游客登录" }, Language = { "中文", "English" },
    Map = { "Map", "地图" }, Walk = { "Walk", "庭院" }, Hero = { "Hero", "侠客" },
    Bag = { "Bag", "行囊" }, Chat = { "Chat", "传音" }, Arts = { "Arts", "武学" },
    Guide = { "Tap here to enter the courtyard", "点这里进入庭院" },
    MapHint = { "Tap a place to walk towards it", "点击地名即可前往" },
    WalkHint = { "Tap the ground to walk", "点击地面即可行走" },
    Temple = { "Cloud Temple", "白云寺" }, Pavilion = { "Moon Pavilion", "望月亭" }, Inn = { "Reed Inn", "芦花客栈" },
    Train = { "Train", "修炼" }, Might = { "Might", "臂力" }, Speed = { "Speed", "身法" }, Wit = { "Wit", "悟性" },
    Breath = { "Breath", "内息" }, Guard = { "Guard", "根骨" }, Luck = { "Luck", "福缘" },
    Sword = { "Sword", "长剑" }, Elixir = { "Elixir", "丹药" }, Scroll = { "Scroll", "秘籍" }, Jade = { "Jade", "玉佩" },
    Say = { "Say something", "说点什么" }, Send = { "Send", "发送" },
    Crane = { "White Crane", "白鹤门" }, Tiger = { "Mountain Tiger", "猛虎门" }, Willow = { "Willow Bank", "杨柳门" },
    Heron = { "Night Heron", "夜鹭门" },
    Form1 = { "Opening form", "起手式" }, Form2 = { "Turning form", "回身式" }, Form3 = { "Closing form", "收势" },
}

local Words = {}

function Words.Get(id) return WORDS[id][Settings.GetInt("Language", 1)] end

function Words.Switch()
    Settings.SetInt("Language", 3 - Settings.GetInt("Language", 1))
    GameHost.WordClientReplaceManager.Refresh()
end

LanguageManager = { GetStringForWordRep = Words.Get }
ConfigServers = { GetBadWordsDatas = function() return { "coward", "笨蛋" } end }

return Words
