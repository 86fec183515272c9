/*
 * Holds the wording of the messages that teach a new player the game, one row per message key, and
 * turns the rows into a lookup table. A row is a key followed by five texts in a fixed column
 * order: English, French, German, Spanish, Portuguese. A column takes either its own wording or a
 * shared constant such as GermanPlaceholder or AsEnglish. The rows are private to this file, so
 * other code reads them through Constants::ConTuteMessages, which builds the table on its first
 * call and hands out the same one afterwards. Changing a message means editing its row and
 * rebuilding.
 */
#include <array>

#include "core/Constants.h"
#include "core/TextsRows.h"

namespace {

using K = ConTuteMsgs;

// German and Spanish word two of the income steps differently from the English column.
constexpr const char* AltIncomeIsOne =
    "The zaptor is using the energy from one reactor. So your income is now 1";
// The IfGuageIsPink row passes this text twice, for German and for Spanish, so one edit here
// changes both columns. It is still English, but it says "go pink" where the English column says
// "turn pink", which is why the row does not pass AsEnglish there. It has to remain a compile-time
// constant, because the constexpr array below is built from it. Rewording the English column
// leaves this text as it is, so the two need to be compared by hand.
constexpr const char* AltGoesPink = "If you have 0 or less income, this will go pink";

// The array's length is deduced, so a row can be added without changing a count. Columns are told
// apart by position alone: two texts swapped within a row still compile and appear under the wrong
// language. In the GaugeShowsOneIncomeNow row, for example, the third and fourth texts are
// AltIncomeIsOne, so German and Spanish read "The zaptor is using" while English reads "Your
// zaptor is using". PlaceWall and PlaceZaptor carry the same texts under separate keys, so either
// can be reworded alone. A text may contain line breaks, as PlayOn does, and these belong to the
// message.
constexpr std::array ConTuteMessageRows = {
    Five(K::RUReady, "Ready to learn how to play?", "Prêt à apprendre à jouer ?", GermanPlaceholder,
         "¿Listo para aprender a jugar?", "Pronto para encarar essa aventura?"),
    Five(K::ThisEbank, "This is your energy bank", "Voici votre banque d'énergie", GermanPlaceholder,
         "Este es tu banco de energía", "Este é o seu banco de energia"),
    Five(K::StoreEhere, "You store energy here", "Vous stockez l'énergie ici", GermanPlaceholder,
         "Aquí guardas la energía", "Você guarda energia aqui"),
    Five(K::ThisShop, "This is your shop", "Voici votre boutique", GermanPlaceholder, "Esta es tu tienda",
         "Esta é a sua loja"),
    Five(K::BuyBlocksHere, "You buy blocks here", "Vous achetez des blocs ici", GermanPlaceholder,
         "Aquí compras bloques", "Você compra blocos aqui"),
    Five(K::BlocksCostE, "Blocks cost energy", "Les blocs coûtent de l'énergie", GermanPlaceholder,
         "Los bloques cuestan energía", "Blocos custam energia"),
    Five(K::ThesePrices, "These are the prices", "Voici les prix", GermanPlaceholder, "Estos son los precios",
         "Estes são os preços"),
    Five(K::MoveControls, "Move with WASD or Cursor Keys", "Déplacez-vous avec WASD ou les flèches",
         GermanPlaceholder, "Muévete con WASD o las flechas", "Mova com WASD ou as setas"),
    Five(K::ActionControls, "You buy, sell, place and pickup blocks with Space or Enter",
         "Achetez, vendez, posez et ramassez des blocs avec Espace ou Entrée", GermanPlaceholder,
         "Compra, vende, coloca y recoge bloques con Espacio o Intro",
         "Compre, venda, coloque e pegue blocos com Espaço ou Enter"),
    Five(K::BuyReactor, "Now, buy a reactor block", "Maintenant, achetez un bloc réacteur", GermanPlaceholder,
         "Ahora, compra un bloque reactor", "Agora, compre um bloco reator"),
    Five(K::PlaceReactor, "Place it on this green thing", "Posez-le sur ce truc vert", GermanPlaceholder,
         "Colócalo en esta cosa verde", "Coloque-o nesta coisa verde"),
    Five(K::ReactorOnFuelMakesE, "A reactor on a green thing will make energy",
         "Un réacteur sur un truc vert produit de l'énergie", GermanPlaceholder,
         "Un reactor sobre una cosa verde produce energía", "Um reator numa coisa verde produz energia"),
    Five(K::YourReactorMakingE, "Your reactor is now making energy...",
         "Votre réacteur produit maintenant de l'énergie...", GermanPlaceholder,
         "Tu reactor ya está produciendo energía...", "Seu reator agora está produzindo energia..."),
    Five(K::ReactorNotConnected, "But the reactor is not connected to anything yet",
         "Mais le réacteur n'est encore relié à rien", GermanPlaceholder,
         "Pero el reactor aún no está conectado a nada", "Mas o reator ainda não está conectado a nada"),
    Five(K::BuyWall, "Now buy a wall", "Maintenant, achetez un mur", GermanPlaceholder,
         "Ahora compra un muro", "Agora compre um muro"),
    Five(K::PlaceWall, "Place it here", "Posez-le ici", GermanPlaceholder, "Colócalo aquí", "Coloque-o aqui"),
    Five(K::ReactorNowConnected, "Now the reactor is connected to your bank",
         "Le réacteur est maintenant relié à votre banque", GermanPlaceholder,
         "Ahora el reactor está conectado a tu banco", "Agora o reator está conectado ao seu banco"),
    Five(K::UAreEarning, "You are now earning energy", "Vous gagnez maintenant de l'énergie",
         GermanPlaceholder, "Ahora estás ganando energía", "Agora você está ganhando energia"),
    Five(K::BuildAnotherReactor, "Build and connect another reactor here",
         "Construisez et reliez un autre réacteur ici", GermanPlaceholder,
         "Construye y conecta otro reactor aquí", "Construa e conecte outro reator aqui"),
    Five(K::GoalIsDestroy, "Your goal is to destroy your opponent, or their base, with Zaptors",
         "Votre but est de détruire votre adversaire, ou sa base, avec des Zaptors", GermanPlaceholder,
         "Tu objetivo es destruir a tu oponente, o su base, con Zaptors",
         "Seu objetivo é destruir seu oponente, ou a base dele, com Zaptors"),
    Five(K::ZaptorsConsume, "Zaptors consume energy to work",
         "Les Zaptors consomment de l'énergie pour fonctionner", GermanPlaceholder,
         "Los Zaptors consumen energía para funcionar", "Zaptors consomem energia para funcionar"),
    Five(K::OneZaptorUsesAllE, "One zaptor will use all the energy from one reactor",
         "Un zaptor utilise toute l'énergie d'un réacteur", GermanPlaceholder,
         "Un zaptor usa toda la energía de un reactor", "Um zaptor usa toda a energia de um reator"),
    Five(K::HaveMoreReactorsThanZaptors, "So you need more reactors than zaptors to be earning energy",
         "Il vous faut donc plus de réacteurs que de zaptors pour gagner de l'énergie", GermanPlaceholder,
         "Así que necesitas más reactores que zaptors para ganar energía",
         "Então você precisa de mais reatores que zaptors para ganhar energia"),
    Five(K::BuyZaptor, "Now, buy a Zaptor", "Maintenant, achetez un Zaptor", GermanPlaceholder,
         "Ahora, compra un Zaptor", "Agora, compre um Zaptor"),
    Five(K::PlaceZaptor, "Place it here", "Posez-le ici", GermanPlaceholder, "Colócalo aquí",
         "Coloque-o aqui"),
    Five(K::ZaptorsBlock, "You will notice your Zaptor beams block each other",
         "Vous remarquerez que les rayons de vos Zaptors se bloquent entre eux", GermanPlaceholder,
         "Verás que los rayos de tus Zaptors se bloquean entre sí",
         "Você vai notar que os raios dos seus Zaptors bloqueiam uns aos outros"),
    Five(K::PlayOn, "Ok, you know the basics.\nPlay on!", "Ok, maintenant vous avez les bases.\nJouez !",
         GermanPlaceholder, "Ok, ahora ya sabes lo basico. \nA jugar!",
         "Ok, agora você sabe o básico\nVamos jogar!"),
    Five(K::MoveControlsGamePad, "Move with Left-Stick.\nTurn with Right-Stick",
         "Bougez avec le stick gauche ou le D-Pad", GermanPlaceholder, "Muevete con left-stick o d-pad",
         "Mova com left-stick e d-pad"),
    Five(K::ActionControlsGamePad, "You buy, sell, place and pickup blocks with Right-Trigger",
         "Achetez, vendez, posez et ramassez des blocs avec la gâchette droite", GermanPlaceholder,
         "Compra, vende, coloca y recoge bloques con el gatillo derecho",
         "Compre, venda, coloque e pegue blocos com o gatilho direito"),
    Five(K::ThisIsYourIncomeGauge, "This gauge shows your energy income",
         "Cette jauge indique vos revenus d'énergie", AsEnglish, AsEnglish,
         "Este medidor mostra sua renda de energia"),
    Five(K::GaugeShowsZeroIncome, "You have no income right now", "Vous n'avez aucun revenu pour l'instant",
         AsEnglish, AsEnglish, AsEnglish),
    Five(K::GaugeShowsTwoIncome, "You have 2 income now", "Vous avez maintenant 2 de revenu", AsEnglish,
         AsEnglish, "Agora você tem 2 de renda"),
    Five(K::GaugeShowsOneIncomeNow,
         "Your zaptor is using the energy from one reactor. So your income is now 1",
         "Votre zaptor utilise l'énergie d'un réacteur. Votre revenu est donc maintenant de 1",
         AltIncomeIsOne, AltIncomeIsOne,
         "Seu zaptor está usando a energia de um reator. Então sua renda agora é 1"),
    Five(K::IfGuageIsPink, "If you have 0 or less income, this will turn pink",
         "Si votre revenu est de 0 ou moins, ceci deviendra rose", AltGoesPink, AltGoesPink,
         "Se sua renda for 0 ou menos, isto ficará rosa"),
    Five(K::SellZaptors, "If so, you have too many zaptors. Sell some by returning them to the shop",
         "Si c'est le cas, vous avez trop de zaptors. Vendez-en en les rapportant à la boutique", AsEnglish,
         AsEnglish, "Se for assim, você tem zaptors demais. Venda alguns devolvendo-os à loja"),
};

}  // namespace

// Callers get a const reference to the one shared table, so they can look messages up but not
// change them through it. The reference can be kept, since the table lives until static objects
// are destroyed at program exit.
const ConTuteMessageTable& Constants::ConTuteMessages() {
    // The table is a function-local static, so BuildTextTable runs once, on the first call, and
    // C++ makes other threads that arrive meanwhile wait for it to finish. The rows are
    // compile-time constants, so they are already filled in even if that first call comes from
    // another file's static initialiser. The template arguments name the table type to build and
    // the key type of the rows; both must match the rows passed in.
    static const ConTuteMessageTable table = BuildTextTable<ConTuteMessageTable, K>(ConTuteMessageRows);
    return table;
}
