function Main()
    ResourceManager.GetInstance():Init_AB_Resource()
    require("Game").Start()
end
