/*
 * Supplies the numbers that other code reads to balance, pace and lay out the game; nothing here
 * computes. Several values agree only because they are written to match: the energy bank's size
 * and its grid, the pipe path cost and the ball speeds, the pan amounts, and the order of the
 * depth layers. No expression links them, so changing one of such a group calls for changing its
 * partners by hand. Being constexpr, the values cannot be altered while the game runs.
 */
#pragma once

// The arena's balance numbers, the computer opponent's path costs, timings, sizes, depth layers and the
// interface, audio and input tuning. Reached through Constants (Constants::Price_Zaptor).
// Floats are single precision; times are seconds of scaled game time unless noted.
struct ConstantsTuning {
    // Special owners and palette.
    static constexpr int NeutralPlayerNum = 1000;
    // Both special numbers have to stay clear of the numbers given to real players, or an owner
    // would be ambiguous.
    static constexpr int UniversalPlayerNum = 1001;
    static constexpr int NeutralPlayerColorPaletteIndex = 11;
    static constexpr int DistOutFromBasePlayerSpawnsAt = 2;

    // Economy.
    static constexpr int DefaultStartingEnergyAmount = 15;
    // Equals RowsOfEnergyStorage times ColumnsOfEnergyStorage, 7 * 5 = 35, one place for each unit
    // of energy; change the three together.
    static constexpr int MaxEnergyBankAmount = 35;
    static constexpr int RowsOfEnergyStorage = 7;
    static constexpr int ColumnsOfEnergyStorage = 5;
    static constexpr int Price_Wall = 1;
    // The starting 15 energy covers three purchases at 5, or two at 5 and five at 1.
    static constexpr int Price_Pgen = 5;
    static constexpr int Price_Zaptor = 5;
    static constexpr int Price_WeakWall = 1;
    static constexpr int Price_SuperWall = 5;
    static constexpr float EnergyGridCycleInterval = 0.5f;
    static constexpr int EnergyBallValue = 1;
    static constexpr float EProductionRatedPerXSecs = 2.0f;
    // Amounts named PerXSecs go with the period above: 1 per 2.0 s is 0.5 energy per second, and
    // at that rate a Pgen repays its price of 5 in 10 s. The larger forms give 1.5 and 4.5 per
    // second.
    static constexpr int PgenEProductionPerXSecs = 1;
    static constexpr int PgenEProductionPerXSecs_Mega = 3;
    static constexpr int PgenEProductionPerXSecs_Ultra = 9;
    // Counted over the same period, one Zaptor uses what one ordinary Pgen makes, and a Super uses
    // what a Mega Pgen makes.
    static constexpr int ZaptorEUsePerXSecs = 1;
    static constexpr int ZaptorEUsePerXSecs_Super = 3;
    static constexpr float ZaptorsExtraTimeAllowance = 1.2f;
    static constexpr int HolesPerGroup = 5;
    static constexpr int IncomeGuageRange = 4;

    // Damage per second and hit points at creation.
    static constexpr float ZaptorDPS = 1.0f;
    // Time to destroy something is its hit points divided by the damage per second: a Wall of 10
    // lasts 10 s against 1.0, 5 s against 2.0 and 2.5 s against 4.0.
    static constexpr float ZaptorDPS_Super = 2.0f;
    static constexpr float ZaptorDPS_Mega = 4.0f;
    // A divisor, so it must not be zero, and raising it weakens the damage: 1.0 per second becomes
    // 0.5, and a Wall then lasts 20 s.
    static constexpr float DivideByForIneffective = 2.0f;
    static constexpr float HP_Player = 1.0f;
    static constexpr float HP_Wall = 10.0f;
    static constexpr float HP_WeakWall = 5.0f;
    static constexpr float HP_StrongWall = 40.0f;
    static constexpr float HP_UltraWall = 40.0f;
    static constexpr float HP_BankBlock = 20.0f;
    static constexpr float HP_IndieShop = 20.0f;
    static constexpr float HP_Base = 32.0f;
    static constexpr float HP_Pgen = 5.0f;
    static constexpr float HP_Zaptor = 5.0f;

    // Arena rules.
    static constexpr int ExclusionZoneMoveAmount = 2;
    static constexpr float ExZRetractTime = 30.0f;
    static constexpr int SurroundedMaxPlaceTries = 3;

    // Computer opponent.
    static constexpr float AIMoveTime = 0.12f;
    static constexpr float TutorialBotSpeed = 0.2f;
    static constexpr float FullBotSpeed = 1.1f;
    static constexpr float AIMaxIdleTimeWhenMoving = 4.0f;
    static constexpr float TraversalCostEmpty = 1.0f;
    // Costs are relative to an empty cell at 1.0. Crossing one of its own blocks weighs as much as
    // 100 empty cells, so a cheapest-path search prefers even a long way round.
    static constexpr float TraversalCostMyBlock = 100.0f;
    static constexpr float TraversalCostEnemyPlayerMin = 1.0f;
    // An enemy player's cell thus ranges from no dearer than an empty one to as dear as an enemy
    // Zaptor.
    static constexpr float TraversalCostEnemyPlayerMax = 20.0f;
    static constexpr float TraversalCostEnemyPlayerMaxTime = 6.0f;
    // Small next to the 1.0 of a cell: of two equally long paths the one with fewer turns is
    // cheaper, while ten turns weigh as much as one extra cell.
    static constexpr float TraversalCostAdditionTurn = 0.1f;
    static constexpr float TraversalCostEnemyZaptor = 20.0f;
    static constexpr float TraversalCostEnemyMEGAZaptor = 40.0f;
    static constexpr float TraversalCostMyZaptor = 1.5f;
    static constexpr float TraversalCostMyMEGAZaptor = 2.0f;
    static constexpr float TraversalCostMyWall = 5.0f;
    static constexpr float TraversalCostMyWhileHolding = 8.0f;

    // Energy balls and bank effects (speeds in cells per second).
    static constexpr float EnergyBallPathCostInPipe = 0.53333336f;  // 16 / 30: top speed over pipe speed
    static constexpr float EnergyBallStartSpeed = 3.0f;
    static constexpr float EnergyBallMaxSpeed = 16.0f;
    // A pipe cell takes 1/30 s against 1/16 s in the open at top speed, so 15 pipe cells cost the
    // same as 8 open ones (15 * 0.5333 = 8). EnergyBallPathCostInPipe is a literal and has to be
    // recomputed when this or the top speed changes; 32 here would make it 0.5.
    static constexpr float EnergyBallPipeSpeed = 30.0f;
    static constexpr float EnergyBallAccelerationTime = 0.7f;
    static constexpr float EBallBankPipeTravelTime = 0.3f;
    static constexpr float ShopEballInterval = 0.035f;
    static constexpr float BallHoleFadeTime = 0.4f;
    static constexpr float BankLightUpInterval = 0.03f;
    static constexpr float ShopSendBallsTween = 0.06f;
    static constexpr float EballMoveinBankTime = 0.15f;
    static constexpr float EballSplodeSpeed = 22.0f;
    static constexpr float NotEnoughMoneyFadeTime = 0.4f;

    // End of round and attract mode.
    static constexpr float SlowMoTimeScale = 0.3f;
    // Slow motion does not stretch a real-time span: 3.0 s at a time scale of 0.3 cover only 0.9 s
    // of game time.
    static constexpr float AfterDeathDuration = 3.0f;  // real time
    static constexpr float DemoTime = 60.0f;
    static constexpr float BetweenDemosTime = 5.0f;

    // Online timings.
    static constexpr float CheckServerInterval = 2.0f;
    static constexpr float refreshButtonLimit = 2.0f;
    static constexpr float SearchingTxtFadeTime = 3.0f;
    static constexpr float MatchFoundScreenTime = 3.0f;

    // Camera, sizes and visual effects.
    static constexpr float DefaultCameraSize = 6.133f;
    static constexpr float SpectatorBoxHeight = 1.3542f;
    static constexpr float ShopSymbolScale = 0.87f;
    static constexpr float ShiftPlayerColourBy = 0.06f;
    static constexpr float SmallifyRatio = 0.63f;
    static constexpr float PlayerDieTweenRingu = 0.2f;
    static constexpr float HurtBlockTweenRingu = 1.6f;
    static constexpr float HurtPlayerTweenRingu = 0.2f;
    static constexpr float ElevatorMoveTime = 1.0f;
    static constexpr float ElevatorMoveDist = 3.0f;
    static constexpr float PgenMinGlow = 0.33f;
    static constexpr float PinkPulseSpeed = 2.75f;
    static constexpr float ExclusionMinAlpha = 0.14f;
    static constexpr float ExclusionMaxAlpha = 0.5f;
    static constexpr float ExclusionMinDist = 0.5f;
    static constexpr float ExclusionMaxDist = 2.5f;
    static constexpr float ZaptorbeamWidth = 0.4f;
    static constexpr float ZaptorbeamWidth_Super = 1.0f;
    static constexpr float ZaptorbeamWidth_Mega = 2.15f;
    static constexpr float DefaultWobbleSpeed = 15.0f;
    static constexpr float DefaultWobbleMagnitude = 0.25f;
    static constexpr float ExtraColorTimeRatio = 1.0f;
    static constexpr float ExtraColorCycleOffset = -0.1f;
    static constexpr float BallShakeRadius = 0.01f;
    static constexpr float ShakeMinRadius = 0.01f;
    static constexpr float ShakeMaxRadius = 0.05f;
    static constexpr float BaseShakeMultiplier = 2.5f;
    // Max and Min name the shake, not the time: the widest shake goes with the shorter time left,
    // 0.5, and the narrowest with 3.0, so this value has to stay below the next one.
    static constexpr float TimeLeftMaxShakeRadius = 0.5f;
    static constexpr float TimeLeftMinShakeRadius = 3.0f;
    static constexpr float TrembleTime = 1.0f;
    static constexpr float CamShakeMaxRadius = 0.15f;
    static constexpr float WinLoseMenuScale = 1.17f;

    // Depth layers (world z; smaller is nearer the camera).
    static constexpr float TopLayer = -1.2f;
    static constexpr float EffectsZpos = -1.0f;
    static constexpr float NormalBlockZpos = 0.0f;
    // Slightly positive, so an elevated block lies a little behind the normal layer at 0.0 yet in
    // front of the layer at 0.2. The values rise from TopLayer to FloorZpos; a new layer's place
    // in depth comes from its value, not from its position in this list.
    static constexpr float ElevatedBlockZpos = 0.057f;
    static constexpr float BehindBlocksZpos = 0.2f;
    static constexpr float ZaptorBeamZ = 0.25f;
    static constexpr float FuelNodeZPos = 1.9f;
    static constexpr float FloorZpos = 5.5f;

    // Direction letters.
    static constexpr char Up = 'U';
    static constexpr char Down = 'D';
    static constexpr char Left = 'L';
    static constexpr char Right = 'R';

    // User interface.
    static constexpr int MyUILayer = 9;
    // A whole number: 1 / VolumeIncrements is zero in integer arithmetic, so a step of one sixth
    // needs a float operand.
    static constexpr int VolumeIncrements = 6;
    static constexpr float DisplayMessageFor = 1.5f;
    static constexpr float DisplayPopupMessageFor = 2.5f;
    static constexpr float ExpandMenuWaitTime = 2.0f;
    static constexpr float WinLoseMenuTimeToAppear = 1.0f;
    static constexpr float minTxtDisplayTime = 1.0f;
    static constexpr float sayWaitTime = 3.0f;
    static constexpr float TrashTalkInterval = 5.0f;
    static constexpr float TweenMessageTime = 0.2f;
    static constexpr float MsgTween = 0.4f;

    // Audio.
    static constexpr float HurtingYelpInterval = 0.3f;
    static constexpr float PanAmount = 0.75f;
    // LeftPan and RightPan are minus and plus PanAmount written out; keep the three in step so
    // that both sides pan equally.
    static constexpr float LeftPan = -0.75f;
    static constexpr float RightPan = 0.75f;
    static constexpr float SmallZaptorVolume = 0.12f;
    static constexpr float MegaZaptorVolume = 0.3f;
    static constexpr float MagToVolumeRatio = 4.0f;
    static constexpr float BaseDamageLouderBy = 3.2f;
    static constexpr float MinDamageVolume = 0.1f;

    // Input.
    static constexpr float CheckGamePadsInterval = 4.0f;
    static constexpr int RightStickOffest = 2;
    // Just under two frames at 60 frames per second (2 / 60 = 0.033 s).
    static constexpr float KeyTapMaxTime = 0.03f;
    static constexpr float MenuMoveAgainTime = 0.18f;
};
