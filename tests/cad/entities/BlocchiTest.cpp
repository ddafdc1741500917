/*
 * Checks block definitions and the references that place them: finding names, drawing, measuring,
 * exploding, colours and attributes. A test first draws the members as plain entities, then
 * Definisci moves them to the block list and empties the drawing, so the references added next
 * start from index 0. Disegna records what an entity paints, which the tests compare with the pose
 * worked out by hand or with the original members.
 */
#include "cad/entities/Blocchi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreDiProva.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Testi.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

class Blocchi : public ProvaDisegno {
protected:
    /// Moves the whole drawing into a new definition.
    static void Definisci(const QString& nome, const Punto3D& base = {})
    {
        ASSERT_TRUE(AggiungiDefinizioneBlocco({.Nome = nome, .Base = base}));
        // The definition must be added first: its members are the records that follow it in the
        // list, so the first member stands one place after the definition.
        for (const InfoEntita& record : Database.ListaEntita)
            Database.ListaBlocchi.Aggiungi(record);
        SvuotaElenco(Database.ListaEntita);
        // The counter is kept apart from the list and has to be zeroed with it, or later counts
        // would include the members that have moved away.
        Database.ContatoreEntita = 0;
    }

    static PittoreDiProva Disegna(int indice)
    {
        PittoreDiProva pittore;
        DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(indice));
        return pittore;
    }

    // The poses turn and scale points whose coordinates reach 5,000,000, so rounding rules out an
    // exact comparison.
    static bool Vicini(Punto2D a, Punto2D b) { return CalcolaDistanza(a, b) < 1e-6; }
};

TEST_F(Blocchi, NamesAreFoundThroughEveryChangeOfTheList)
{
    CreaEntitaLinea({}, {}, {1, 0});
    Definisci("Pozzo");
    Definisci("Palo");
    // Pozzo takes index 0 and its line index 1, so Palo, which has no members, stands at 2. The
    // search ignores case and outer blanks.
    EXPECT_EQ(CercaBlocco(" PALO "), 2);
    EXPECT_FALSE(AggiungiDefinizioneBlocco({.Nome = "pozzo"}));

    AggiungiInserimentoBlocco({}, "pozzo", {});
    EXPECT_TRUE(BloccoUsato("POZZO"));
    EXPECT_FALSE(BloccoUsato("PALO"));

    EliminaDefinizioneBlocco("POZZO");
    // Deleting Pozzo removes two records and moves Palo from 2 to 0. The reference to Pozzo stays
    // in the drawing and paints nothing.
    EXPECT_EQ(CercaBlocco("Palo"), 0);
    EXPECT_TRUE(Disegna(0).Linee.empty());
    // Renamed straight in the list, so a search that remembered the old names would still find
    // Palo.
    Database.ListaBlocchi.Modifica(0).Contenuto = "Picchetto";
    EXPECT_EQ(CercaBlocco("Palo"), -1);
}

TEST_F(Blocchi, AReferenceDrawsMeasuresAndExplodesAlike)
{
    CreaEntitaLinea({}, {0, 0}, {10, 0});
    Definisci("B", {1, 0});
    // Base, scale, rotation and position apply in that order: x = 0 gives (0 - 1) * 2 = -2, turned
    // upright and moved to 10,18, and x = 10 gives 18 and ends at 10,38.
    AggiungiInserimentoBlocco({}, "B", {{10, 20}, {2, 1, 1}, AngoloRetto});
    const std::vector<Segmento> disegnate = Disegna(0).Linee;
    EsplodiBlocco(Database.ListaEntita[0], NuovaOperazione(Comando::Esplodi));

    ASSERT_EQ(disegnate.size(), 1);
    const Rettangolo ingombro = Database.EstensioniDisegno.Pianta;
    for (const Segmento linea :
         {disegnate[0], SegmentoDi(Database.ListaEntita[1]), Segmento{ingombro.Min, ingombro.Max}})
        EXPECT_TRUE(Vicini(linea.Inizio, {10, 18}) && Vicini(linea.Fine, {10, 38}));
    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaEntita.Conta(), 1);
}

TEST_F(Blocchi, CurvesKeepTheirEndsAndMiddleUnderAnyPose)
{
    CreaEntitaArcoAngoli({}, {{3, 1}, 2, 0.5, 4});
    CreaEntitaEllisse({}, {{1, 2}, {3, 1}, 0.4, 5, 1});
    Definisci("B");
    const auto punto = [](const InfoEntita& record, double parte) {
        const Ellisse curva = EllisseDi(record);
        return CalcolaPuntoEllisse(curva, curva.Inizio + parte * curva.Ampiezza());
    };
    // Equal scales, mirrors, a half turn and unequal scales, which make an ellipse of the arc;
    // EllisseDi lets both kinds be read alike.
    for (const Punto3D scala : {Punto3D{2, 2, 1}, {-2, 2, 1}, {-1, -1, 1}, {1, 3, 1}, {3, -1, 1}}) {
        const PosaBlocco posa{{500000, 5000000}, scala, 0.7};
        int membro = 0;
        ElaboraInserimentoBlocco(RecordInserimento({}, "B", posa), [&](const Entita& curva) {
            // Index 0 holds the definition, so the count goes up before the member is read. A
            // scale with one negative factor reverses the curve, and the part at 0 is then
            // compared with the part at 1.
            const InfoEntita& originale = Database.ListaBlocchi[++membro];
            for (const double parte : {0.0, 0.5, 1.0})
                EXPECT_TRUE(Vicini(punto(curva.Testa(), scala.X * scala.Y < 0 ? 1 - parte : parte),
                                   TrasformaPuntoBlocco(ConQuota(punto(originale, parte), 0), posa).XY()))
                    << scala.X << " x " << scala.Y << ", member " << membro;
        });
        EXPECT_EQ(membro, 2);
    }
}

TEST_F(Blocchi, AMirroredPolylineBulgesToTheMirroredSide)
{
    CreaPolilinea({}, std::vector<Vertice>{{{500000, 5000000}, 1}, {{500002, 5000000}}});
    Definisci("B", {500000, 5000000});
    AggiungiInserimentoBlocco({}, "B", {.Scala = {-1, 1, 1}});
    // The half circle of radius 1 hangs below its chord. Mirrored in X it must still hang below,
    // which needs the bulge to change sign; with the sign kept it would rise to 1.
    EXPECT_TRUE(Vicini(Database.EstensioniDisegno.Pianta.Min, {-2, -1}));
    EXPECT_TRUE(Vicini(Database.EstensioniDisegno.Pianta.Max, {0, 0}));
}

TEST_F(Blocchi, TheReferenceDecidesTheColours)
{
    constexpr Colore DelMembro = 0x0000C0, DelRiferimento = 0x00C000, Propria = 0xC0C000;
    CreaEntitaLinea({.Layer = AggiungiLayer({.Nome = "M", .ValoreColore = DelMembro})}, {}, {1, 0});
    Definisci("B");
    const int layer = AggiungiLayer({.Nome = "R", .ValoreColore = DelRiferimento});
    // The member takes its colour from layer M. A reference coloured by block lets that through,
    // one coloured by layer imposes layer R, and one with a colour of its own imposes that.
    for (const auto& [tinta, attesa] :
         {std::pair<Colore, Colore>{DaBlocco, DelMembro}, {DaLayer, DelRiferimento}, {Propria, Propria}})
        EXPECT_THAT(Disegna(AggiungiInserimentoBlocco({.Layer = layer, .Tinta = tinta}, "B", {})).TinteLinee,
                    testing::ElementsAre(attesa));
}

TEST_F(Blocchi, OnlyConstantDefinitionsAndVisibleAttributesShow)
{
    const int stile = AggiungiStileTesto({.Nome = "SISTEMA", .Fonte = -1});
    const auto attributi = [&](TipoTesto tipo, int quanti) {
        // The text is the option number itself, so the texts painted tell which options show: of
        // the definitions 0 to 3 only 2, of the attributes 0 and 1 only 0.
        for (int opzioni = 0; opzioni < quanti; ++opzioni)
            CreaEntitaAttributo({}, {QString::number(opzioni), stile}, {.Tipo = tipo, .Opzioni = opzioni});
    };
    attributi(TipoTesto::DefinizioneAttributo, 4);
    Definisci("B");
    AggiungiInserimentoBlocco({}, "B", {.Scala = {-6, 3, 1}});
    attributi(TipoTesto::AttributoDiBlocco, 2);
    // The attributes that follow the reference belong to it and are not counted as entities.
    EXPECT_EQ(Database.ContatoreEntita, 1);

    const std::vector<RigaTesto> righe = Disegna(0).Testi;
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].Testo + righe[1].Testo, "20");
    EXPECT_DOUBLE_EQ(righe[0].Altezza, 3);
    // The height follows the Y scale, 3, and the width factor is the ratio of the scales, -6 / 3 =
    // -2, so the mirroring ends up in the factor.
    EXPECT_DOUBLE_EQ(righe[0].FattoreLarghezza, -2);
}

} // namespace
} // namespace korvine
