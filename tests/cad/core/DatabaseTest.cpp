/*
 * Exercises the flat list of records that holds the drawing, where a head is followed by its
 * continuations, and the tables beside it. Walking, colours, visibility, sorting and counting all
 * depend on which head a record belongs to. Two tests use lists of 100000 records and more,
 * because long lists are worked through in pieces and the result must not depend on where a piece
 * ends.
 */
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "support/ProvaDisegno.h"

namespace korvine {

namespace {

using DatabaseTest = ProvaDisegno;

// Adds five records: a head, which gets no point of its own, and four corners that do not repeat
// the first one at the end.
void AggiungiQuadrato(Genere genere, double lato, int gruppo)
{
    Database.ListaEntita.Aggiungi({.TipoEntita = genere, .Gruppo = gruppo});
    for (const Punto2D angolo : {Punto2D{0, 0}, {lato, 0}, {lato, lato}, {0, lato}})
        Database.ListaEntita.Aggiungi({.TipoRecord = Ruolo::Continuazione,
                                       .TipoEntita = genere,
                                       .Gruppo = gruppo,
                                       .P1 = {500000.123 + angolo.X, 5000000.456 + angolo.Y}});
}

} // namespace

TEST_F(DatabaseTest, WalkingGivesEachHeadItsOwnRecords)
{
    using enum Genere;
    const auto seguito = [](Genere genere) {
        return InfoEntita{.TipoRecord = Ruolo::Continuazione, .TipoEntita = genere};
    };
    // Record 0 has no head before it and record 4 is of another kind than the polyline, so neither
    // belongs to an entity. The text after the block does belong to it.
    const std::vector<InfoEntita> record{
        seguito(Area), {.TipoEntita = Polilinea}, seguito(Polilinea), seguito(Polilinea),
        seguito(Area), {.TipoEntita = Blocco},    seguito(Testo),     {.TipoEntita = Linea}};

    std::vector<std::pair<int, int>> trovate;
    for (const Entita entita : EntitaDi(record))
        trovate.emplace_back(entita.Indice(), entita.Fine());
    // Each pair is the head's index and one past the last record: the polyline fills 1 to 3 and
    // ends at 4.
    EXPECT_EQ(trovate, (std::vector<std::pair<int, int>>{{1, 4}, {5, 7}, {7, 8}}));
}

TEST_F(DatabaseTest, OnlyHeadsOfDrawnKindsHaveAColour)
{
    using enum Genere;
    const std::vector<InfoEntita> record{
        {.TipoEntita = Linea, .ValoreColore = DaLayer},
        {.TipoEntita = Polilinea, .ValoreColore = 0x0000FF},
        {.TipoRecord = Ruolo::Continuazione, .TipoEntita = Polilinea, .ValoreColore = 0x0000FF},
        {.TipoEntita = Isola, .ValoreColore = DaBlocco},
        {.TipoEntita = Testo, .ValoreColore = -3},
    };
    // Only records 0 and 1 answer: 2 is a continuation, 3 an island, 4 holds a value that is no
    // colour, and -1 and 5 lie outside the list.
    const std::pair<int, std::optional<Colore>> casi[] = {{0, DaLayer},      {1, 0x0000FF},     {2, std::nullopt},
                                                          {3, std::nullopt}, {4, std::nullopt}, {-1, std::nullopt},
                                                          {5, std::nullopt}};
    for (const auto& [indice, colore] : casi)
        EXPECT_EQ(LeggiColoreEntita(record, indice), colore) << indice;
}

TEST_F(DatabaseTest, RevisionsTellAppendingAndSelectingFromRewriting)
{
    ElencoEntita& lista = Database.ListaEntita;
    const Revisione prima = RevisioneDatabase;
    lista.Aggiungi({});
    const Revisione aggiunto = lista.UltimaModifica();
    lista.Seleziona(0, Selezionato);
    EXPECT_GT(aggiunto, prima);
    EXPECT_EQ(lista.UltimaModifica(), aggiunto);
    // An append counts as a change but not as a rewrite, so whoever has read the earlier records
    // can tell that they still stand. Selecting moves neither mark.
    EXPECT_LE(lista.UltimaRiscrittura(), prima);
    lista.Modifica(0).P1.X = 1;
    // Marks of different kinds are compared with each other, which works only if they are drawn
    // from one rising count.
    EXPECT_GT(lista.UltimaRiscrittura(), lista.UltimaSelezione());
}

TEST_F(DatabaseTest, TheFirstSelectedRecordOfALongListIsTheOneThatAWalkFinds)
{
    // A long list is looked through in pieces: the lowest of their finds is the one, wherever the pieces end.
    ElencoEntita& lista = Database.ListaEntita;
    constexpr int Quanti = 100000;
    for (int i = 0; i < Quanti; ++i)
        lista.Aggiungi({.TipoEntita = Genere::Punto});
    for (const std::vector<int>& selezionati :
         std::vector<std::vector<int>>{{}, {0}, {32767, 32768}, {32768, 70000}, {65535, 3}, {Quanti - 1}}) {
        for (int i = 0; i < Quanti; ++i)
            lista.Seleziona(i, NonSelezionato);
        for (const int i : selezionati)
            lista.Seleziona(i, Selezionato);
        // With nothing selected the answer is the number of records, 100000, and not -1. The pair
        // 65535 and 3 is selected high index first, to show that the order of selecting does not
        // matter.
        EXPECT_EQ(PrimoSelezionato(), selezionati.empty() ? Quanti : std::ranges::min(selezionati))
            << testing::PrintToString(selezionati);
    }
    // From where it had got to, after an append.
    lista.Seleziona(Quanti - 1, NonSelezionato);
    EXPECT_EQ(PrimoSelezionato(), Quanti);
    lista.Aggiungi({.TipoEntita = Genere::Punto, .StatoSelezione = Selezionato});
    // The same number now means something else: above it said that none of 100000 records was
    // selected, here it is the index of the record just appended.
    EXPECT_EQ(PrimoSelezionato(), Quanti);
}

TEST_F(DatabaseTest, LayerNamesAreCutAndMatchedLoosely)
{
    const int vigneto = AggiungiLayer({.Nome = "Vigneto della collina alta", .IndiceTipoLinea = 0});
    // Names are cut to 20 characters, so the "BASSA" name below becomes the same layer once case
    // is ignored. Code that adds a layer must use the index it gets back, which may be that of an
    // older layer.
    EXPECT_EQ(Database.ListaLayer[vigneto].Nome, "Vigneto della collin");
    EXPECT_EQ(Database.ListaLayer[vigneto].IndiceTipoLinea, IndiceTipoLineaContinua);
    EXPECT_EQ(AggiungiLayer({.Nome = "VIGNETO DELLA COLLINA BASSA"}), vigneto);
    EXPECT_EQ(CercaLayer(" 0 "), 0);
    // Loose matching ignores case and outer blanks, but the beginning of a name is not enough.
    EXPECT_EQ(CercaLayer("Vigneto"), -1);
    // Outer blanks go, letters become capitals without accents, and each other sign turns into its
    // own underscore: the comma and the blank after it give two. The minus and the dollar stay.
    EXPECT_EQ(NormalizzaNome("  Città, 3-$ "), "CITTA__3-$");
    EXPECT_EQ(NormalizzaNome("pozzo nº3 è µ"), "POZZO_N_3_E__");
    EXPECT_EQ(NormalizzaNome("  "), "_");
}

TEST_F(DatabaseTest, HandlesOfAFileAreKeptOnlyOnRequest)
{
    EXPECT_EQ(AssegnaIdentificativo(5), 1);
    Database.ConservaHandleDXF = true;
    for (const int handle : {5, 3, 9})
        EXPECT_EQ(AssegnaIdentificativo(handle), handle);
    // Zero stands for no handle and takes the number after the highest kept so far, 9. The largest
    // 64-bit value is not kept either, as no number could follow it, and the count goes on with
    // 11.
    EXPECT_EQ(AssegnaIdentificativo(0), 10);
    EXPECT_EQ(AssegnaIdentificativo(INT64_MAX), 11);
}

TEST_F(DatabaseTest, AreasGoFirstByFallingSizeAndKeepTheirSides)
{
    AggiungiQuadrato(Genere::Polilinea, 50, 1);
    AggiungiQuadrato(Genere::Area, 2, 2);
    AggiungiQuadrato(Genere::Faccia3D, 3, 3);
    AggiungiQuadrato(Genere::Area, 2, 4);
    // Sizes are 9 for the face and 4 for each area. The two equal ones keep their order, 2 before
    // 4, and the polyline comes last although its square is the largest, since it is not an area.
    OrdinaAree();

    std::vector<int> gruppi;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        gruppi.push_back(entita->Gruppo);
        EXPECT_EQ(std::ranges::count(entita.Seguito(), entita->Gruppo, &InfoEntita::Gruppo), 4);
    }
    EXPECT_THAT(gruppi, testing::ElementsAre(3, 2, 4, 1));
    // The size is left in the head's P1.Z. Products of the raw coordinates reach 2.5e12, where
    // doubles lie about 0.0005 apart, so this tolerance holds only if the size is worked out from
    // differences.
    EXPECT_NEAR(Database.ListaEntita[0].P1.Z, 9, 1e-8);
}

TEST_F(DatabaseTest, FreezingALayerReachesTheVerticesOfItsEntities)
{
    AggiungiQuadrato(Genere::Polilinea, 1, 0);
    const int layer = Database.ListaEntita.Modifica(0).IndiceLayer = AggiungiLayer({.Nome = "Filari"});
    // A record with layer -1 has no entry in the layer table and must stay visible.
    Database.ListaEntita.Aggiungi({.IndiceLayer = -1});
    InvertiCongelamentoLayer(layer);
    InvertiCongelamentoLayer(Database.LayerAttivo);
    AggiornaVisibilitaEntita();

    // Only the head was put on the frozen layer; its four vertices follow it, which makes five.
    EXPECT_EQ(std::ranges::count_if(Database.ListaEntita, &InfoEntita::Congelata), 5);
    EXPECT_FALSE(Database.ListaEntita.Ultimo().Congelata());
}

TEST_F(DatabaseTest, ALongListIsWalkedInPiecesAsInOne)
{
    // A polyline on a frozen layer runs over the edge of the first piece, and an insert's attributes lie on layers of
    // their own; the records before the first head follow no head.
    const int gelato = AggiungiLayer({.Nome = "Gelato"});
    InvertiCongelamentoLayer(gelato);
    const auto seguito = [](Genere genere, int layer) {
        return InfoEntita{.TipoRecord = Ruolo::Continuazione, .TipoEntita = genere, .IndiceLayer = layer};
    };
    Database.ListaEntita.Aggiungi(seguito(Genere::Punto, gelato));
    Database.ListaEntita.Aggiungi(seguito(Genere::Punto, 0));
    for (int i = 2; Database.ListaEntita.Conta() < 200000; ++i) {
        // The second condition puts a head at index 32765 and its vertices at 32766 to 32775, so
        // an edge at 32768 cuts through them.
        if (i % 7000 == 0 || Database.ListaEntita.Conta() == 32768 - 3) {
            Database.ListaEntita.Aggiungi({.TipoEntita = Genere::Polilinea, .IndiceLayer = gelato});
            for (int v = 0; v < 10; ++v)
                Database.ListaEntita.Aggiungi(seguito(Genere::Polilinea, 0));
        } else if (i % 5000 == 0) {
            Database.ListaEntita.Aggiungi({.TipoEntita = Genere::Blocco, .IndiceLayer = gelato});
            Database.ListaEntita.Aggiungi(seguito(Genere::Testo, 0));
            Database.ListaEntita.Aggiungi(seguito(Genere::Testo, gelato));
        } else {
            Database.ListaEntita.Aggiungi({.TipoEntita = Genere::Punto,
                                           .StatoSelezione = static_cast<std::int16_t>(i % 3 == 0),
                                           .IndiceLayer = i % 11 == 0 ? gelato : 0});
        }
    }
    std::vector<std::uint16_t> attesi;
    int entita = 0;
    int selezionate = 0;
    const InfoEntita* testa = nullptr;
    for (const InfoEntita& record : Database.ListaEntita) {
        // This plain walk in one pass is the reference. A continuation of its head's kind takes
        // the head's layer, while a block's texts and the records before the first head go by
        // their own.
        testa = record.Testa() ? &record : testa;
        const int layer = testa && testa->TipoEntita == record.TipoEntita ? testa->IndiceLayer : record.IndiceLayer;
        attesi.push_back(layer == gelato ? 1 : 0);
        entita += record.Testa();
        selezionate += record.Testa() && record.Selezionata();
    }

    AggiornaVisibilitaEntita();
    AggiornaStatoOggetti();
    std::vector<std::uint16_t> stati;
    for (const InfoEntita& record : Database.ListaEntita)
        stati.push_back(record.StatoLayer);
    EXPECT_EQ(stati, attesi);
    EXPECT_EQ(stati[32768 + 2], 1) << "a vertex in the second piece";
    EXPECT_EQ(Database.ContatoreEntita, entita);
    EXPECT_EQ(Database.ContatoreSelezionati, selezionate);
}

} // namespace korvine
