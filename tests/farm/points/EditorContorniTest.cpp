#include "farm/points/EditorContorni.h"

#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/entities/Linee.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/TelaImmagine.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

class Editor : public ProvaLavoro {
protected:
    Editor()
    {
        Esigi(CreaCartella(Programma.CartellaTmp));
        AggiungiPunti({{.Nome = "A", .Posizione = {500000, 5000000, 1}},
                       {.Nome = "B", .Posizione = {500010, 5000000, 2}},
                       {.Nome = "C", .Posizione = {500010, 5000010, QuotaMancante}},
                       {.Nome = "D", .Posizione = {500004, 5000003, 3}}});
        Esigi(ContorniDelLavoro().Aggiungi(SegmentoLavoro{{"A", {500000, 5000000, 1}}, {"B", {500010, 5000000, 2}}}));
        m_editor = std::move(*EditorContorni::Apri());
    }

    static void Marca(const Punto3D& da, const Punto3D& a)
    {
        CreaEntitaLinea({.Selezione = MarcaLineeDaEliminare}, da, a);
    }

    std::unique_ptr<EditorContorni> m_editor;
};

TEST_F(Editor, APointOfUnknownHeightIsRefusedAndAReversedLineIsFound)
{
    const Esito rifiutato = m_editor->AggiungiSegmento({500010, 5000000, 2}, {500010, 5000010, 0});
    ASSERT_FALSE(rifiutato);
    EXPECT_TRUE(rifiutato.Motivo().contains("secondo punto"));
    ASSERT_TRUE(m_editor->AggiungiSegmento({500010, 5000000, 2}, {500000, 5000000, 1}));
    EXPECT_EQ(m_editor->Contorni().NumeroRecord(), 2);

    // Drawn from B to A, the line still stands for the first segment; one that stands for none stays.
    Marca({500010, 5000000, 2}, {500000, 5000000, 1});
    Marca({500010, 5000000, 2}, {500000, 5000000, 1});
    Marca({0, 0, 0}, {1, 1, 0});
    const Risultato<QStringList> estranee = m_editor->EliminaLineeMarcate();
    ASSERT_TRUE(estranee);
    EXPECT_EQ(estranee->size(), 1);
    EXPECT_EQ(m_editor->Contorni().NumeroRecord(), 0);
    EXPECT_TRUE(std::ranges::none_of(Database.ListaEntita, [](const InfoEntita& r) { return r.Selezionata(); }));

    m_editor->Annulla();
    EXPECT_EQ(ContorniDelLavoro().Conta(), 1);
}

TEST_F(Editor, OnlyOkStoresTheSegmentsWithTheOutlineMeasuresAndTheSettings)
{
    const SchedaLavoro prima = *LeggiSchedaLavoro();
    ASSERT_TRUE(m_editor->AggiungiSegmento({500010, 5000000, 2}, {500004, 5000003, 3}));
    ASSERT_TRUE(m_editor->AggiungiSegmento({500004, 5000003, 3}, {500000, 5000000, 1}));
    // Until Ok the job keeps its segment, and nobody else may write it.
    EXPECT_EQ(ContorniDelLavoro().Conta(), 1);
    EXPECT_FALSE(ContorniDelLavoro().Riscrivi({}));
    EXPECT_EQ(LeggiSchedaLavoro()->Perimetro, prima.Perimetro);

    // Settings that cannot be written leave the job and the editor as they were.
    ASSERT_FALSE(m_editor->Conferma([] { return Esito(Errore("disco pieno")); }));
    EXPECT_EQ(ContorniDelLavoro().Conta(), 1);
    EXPECT_EQ(m_editor->Contorni().NumeroRecord(), 3);

    ASSERT_TRUE(m_editor->Conferma());
    const auto segmenti = ContorniDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(segmenti.size(), 3u);
    EXPECT_EQ(segmenti[2].B.Nome, "A");
    const SchedaLavoro dopo = *LeggiSchedaLavoro();
    // A triangle of sides 10, 7.211 and 5: area 15.
    EXPECT_NEAR(ConvertiReale(dopo.SuperficiePiana), 15, 1e-6);
    EXPECT_NEAR(ConvertiReale(dopo.Perimetro), 10 + std::hypot(6, 3) + 5, 1e-3);
    EXPECT_FALSE(EsisteFile(*FileProvvisorio(Lavoro.LavoroCorrente + "_CONTORNI.krc")));
}

TEST_F(Editor, AnotherJobsFolderWithAJobOfTheSameNameLeavesTheEditorOnItsOwnJob)
{
    const QString primaCartella = Programma.CartellaLavori;
    // The user picks another jobs folder, which holds a job of the same name, with points elsewhere.
    const QString altraCartella = primaCartella + "altra/";
    Esigi(CreaCartella(altraCartella));
    Programma.CartellaLavori = altraCartella;
    Esigi(CreaTabellaDaStruttura(Struttura::Generale, FileArchivioLavori()));
    UsaNuovoLavoro("PROVA");
    AggiungiPunti({{.Nome = "A", .Posizione = {300000, 100, 1}}});

    // Its points, its heights and its archive record stay the editor's own job's.
    ASSERT_TRUE(m_editor->AggiungiSegmento({500010, 5000000, 2}, {500004, 5000003, 3}));
    ASSERT_TRUE(m_editor->AggiungiSegmento({500004, 5000003, 3}, {500000, 5000000, 1}));
    QStringList messaggi;
    EXPECT_EQ(m_editor->Controlla(true, messaggi), 0) << messaggi.join('\n').toStdString();
    ASSERT_TRUE(m_editor->Conferma());

    EXPECT_EQ(ContorniDelLavoro().Conta(), 0);
    EXPECT_TRUE(LeggiSchedaLavoro()->SuperficiePiana.trimmed().isEmpty() ||
                ConvertiReale(LeggiSchedaLavoro()->SuperficiePiana) == 0);
    Programma.CartellaLavori = primaCartella;
    EXPECT_EQ(ContorniDelLavoro().Conta(), 3);
    EXPECT_NEAR(ConvertiReale(LeggiSchedaLavoro()->SuperficiePiana), 15, 1e-6);
}

TEST_F(Editor, AZoomMarksItsSegmentEachTimeAndASegmentOfNoSizeKeepsTheView)
{
    ASSERT_TRUE(m_editor->AggiungiSegmento({500010, 5000000, 2}, {500004, 5000003, 3}));
    const Punto2D b{500010, 5000000}, d{500004, 5000003};
    const auto tela = [this] { return static_cast<TelaImmagine&>(utente.TelaDisegno()).Immagine().copy(); };
    // The pixels of the line that the inverting pen turned from black, and those of the circle around an end.
    const auto segnati = [&](const QImage& figura) {
        int linea = 0;
        for (int i = 1; i < 100; ++i) {
            const Pixel p = MondoASchermo(b + (d - b) * (i / 100.0));
            linea += figura.pixelColor(p.X, p.Y) == Qt::white;
        }
        return linea;
    };
    const auto cerchio = [](const QImage& figura, Punto2D estremo) {
        const Pixel c = MondoASchermo(estremo);
        int tinti = 0;
        for (int y = c.Y - 9; y <= c.Y + 9; ++y)
            for (int x = c.X - 9; x <= c.X + 9; ++x)
                tinti += figura.pixel(x, y) == (AQRgb(Impostazioni.ColorePuntoControllo) | 0xFF000000);
        return tinti;
    };

    const Inquadratura prima = Vista;
    m_editor->ZoomSegmento(1);
    EXPECT_EQ(Vista.StoriaZoom.back(), prima);
    // Framed with half its longer side all round.
    EXPECT_TRUE(FinestraVisibile().Contiene(Punto2D{500001.1, 4999998.6}));
    EXPECT_TRUE(FinestraVisibile().Contiene(Punto2D{500012.9, 5000004.4}));
    const QImage zoom = tela();
    const int linea = segnati(zoom);
    EXPECT_GT(linea, 20);
    EXPECT_LT(linea, 90) << "dotted";
    EXPECT_GT(cerchio(zoom, b), 30);
    EXPECT_GT(cerchio(zoom, d), 30);

    // Once more on the same row, with the view as it was: the inverting pen must not take the mark away.
    m_editor->ZoomSegmento(1);
    EXPECT_EQ(segnati(tela()), linea);

    // A segment along a grid line lies in the middle of the view, its circles whole, not on the view's edge.
    m_editor->ZoomSegmento(0);
    const Rettangolo visibile = FinestraVisibile();
    EXPECT_NEAR(visibile.Centro().X, 500005, 0.1);
    EXPECT_NEAR(visibile.Centro().Y, 5000000, 0.1);
    EXPECT_TRUE(visibile.Contiene(Punto2D{499997.5, 4999995}) && visibile.Contiene(Punto2D{500012.5, 5000005}));
    EXPECT_GT(cerchio(tela(), {500000, 5000000}), 30);

    // Both ends on one point: refused with its own message, and the view stays.
    const Inquadratura segmento = Vista;
    ASSERT_TRUE(m_editor->AggiungiSegmento({500004, 5000003, 3}, {500004, 5000003, 3}));
    m_editor->ZoomSegmento(2);
    EXPECT_EQ(static_cast<const Inquadratura&>(Vista), segmento);
    EXPECT_THAT(utente.Finestre, testing::Contains("Impossibile effettuare lo zoom"));
}

} // namespace
} // namespace korvine
