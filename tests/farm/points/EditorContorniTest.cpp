#include "farm/points/EditorContorni.h"

#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/entities/Linee.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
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
                       {.Nome = "C", .Posizione = {500010, 5000010, QuotaMancante}}});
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

    ASSERT_TRUE(m_editor->Annulla());
    EXPECT_EQ(ContorniDelLavoro().Conta(), 1);
}

} // namespace
} // namespace korvine
