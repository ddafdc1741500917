#include "cad/printing/ImpaginaReport.h"

#include "cad/core/Programma.h"
#include "cad/printing/FoglioReport.h"
#include "cad/printing/LineeReport.h"

#include <set>

namespace korvine {

namespace {

constexpr double MillimetriPerPunto = 25.4 / 72;
constexpr double InterlineaRighe = 1.3;
constexpr double InterlineaTesti = 1.2;
constexpr double ScalaIntestazione = 1.2;
constexpr double RientroCella = 1;
constexpr int PassoTabulazioni = 8;
constexpr int PennaGriglia = 2;
constexpr int PennaFiletto = 4;
constexpr int PennaBordo = 5;

/// A style adds to those of the font and never takes one away.
FonteReport ConStile(FonteReport carattere, const StileReport& stile, double scala = 1)
{
    carattere.Fonte.Grassetto |= stile.Grassetto;
    carattere.Fonte.Corsivo |= stile.Corsivo;
    carattere.Fonte.Sottolineato |= stile.Sottolineato;
    carattere.Fonte.Barrato |= stile.Barrato;
    carattere.Fonte.Punti *= scala;
    return carattere;
}

double AltezzaFonte(const FonteReport& carattere)
{
    return carattere.Fonte.Punti * MillimetriPerPunto;
}

/// Turns each tab into the blanks that reach the next stop.
QString AlleTabulazioni(QString linea)
{
    for (qsizetype i = 0; (i = linea.indexOf('\t', i)) >= 0;)
        linea.replace(i, 1, QString(PassoTabulazioni - i % PassoTabulazioni, u' '));
    return linea;
}

void StampaTestoSemplice(FoglioReport& foglio, const QStringList& linee, const FonteReport& corpo,
                         const QString& titolo)
{
    const double passo = foglio.AltezzaRiga(corpo.Fonte);
    const double alMezzo = foglio.Discesa(corpo.Fonte) - passo / 2;
    double y = foglio.InizioCorpoPagina;
    const auto scrivi = [&](const QString& testo, const FonteReport& carattere) {
        foglio.Scrivi(testo, carattere, AllineamentoReport::Sinistra, foglio.Sinistra, foglio.Destra, y);
    };
    const auto filetto = [&](Colore tinta) {
        foglio.Penna(PennaFiletto, tinta);
        foglio.Filetto(y + alMezzo);
    };
    if (!titolo.isEmpty()) {
        y += passo;
        scrivi(titolo, ConStile(corpo, {.Grassetto = true}));
        y += passo;
        filetto(corpo.Tinta);
    }
    for (qsizetype i = 0; i < linee.size(); ++i) {
        if (i > 0 && y >= foglio.FineCorpoPagina) {
            foglio.NuovaPagina();
            y = foglio.InizioCorpoPagina;
        }
        y += passo;
        if (RigaDiFiletto(linee[i]))
            filetto(Nero);
        else
            scrivi(AlleTabulazioni(linee[i]), corpo);
    }
}

/// How many of a column's longest texts, by their letters, are measured to find the widest: a proportional font
/// makes the longest not always the widest, but nearly so, and measuring every cell of a long table costs too much.
constexpr int TestiMisurati = 8;

/// The widths that show each column's heading and values whole, between its margins.
std::vector<double> LarghezzeNecessarie(FoglioReport& foglio, const std::vector<Colonna>& colonne,
                                        const QStringList& linee, const FonteReport& corpo)
{
    // The longest texts of each column, longest first.
    std::vector<std::vector<QString>> lunghi(colonne.size());
    for (qsizetype i = ColonneDichiarate(linee) + 1; i < linee.size(); ++i) {
        if (!RigaDiValori(linee[i]))
            continue;
        const QStringList campi = CampiReport(linee[i]);
        for (std::size_t j = 0; j < colonne.size(); ++j) {
            std::vector<QString>& testi = lunghi[j];
            QString valore = colonne[j].Cella(campi);
            if (testi.size() == TestiMisurati && valore.size() <= testi.back().size())
                continue;
            testi.insert(std::ranges::upper_bound(testi, valore.size(), std::greater(), &QString::size),
                         std::move(valore));
            if (testi.size() > TestiMisurati)
                testi.pop_back();
        }
    }
    const FonteReport intestazione = ConStile(corpo, {.Grassetto = true}, ScalaIntestazione);
    std::vector<double> larghezze;
    for (std::size_t j = 0; j < colonne.size(); ++j) {
        double larghezza = 0;
        for (const QString& titolo : colonne[j].Titolo)
            larghezza = std::max(larghezza, foglio.Tela.Misura(titolo, intestazione.Fonte).Larghezza);
        const FonteReport valori = ConStile(corpo, colonne[j].Stile);
        for (const QString& valore : lunghi[j])
            larghezza = std::max(larghezza, foglio.Tela.Misura(valore, valori.Fonte).Larghezza);
        larghezze.push_back(larghezza + 2 * RientroCella);
    }
    return larghezze;
}

/// The columns as their widths share the page when each shows its texts whole; otherwise they go into bands, each as
/// wide as the page and printed on pages of its own, so that no heading overprints the next and no value is cut. The
/// columns that need more than the page, whose values must go on more lines, are given in `aCapo` by their index.
std::vector<std::vector<Colonna>> FasceDiColonne(FoglioReport& foglio, const QStringList& linee,
                                                 const FonteReport& corpo, std::set<int>& aCapo)
{
    const double pagina = foglio.Destra - foglio.Sinistra;
    std::vector<Colonna> colonne = CostruisciColonne(linee, foglio.Sinistra, pagina);
    std::vector<double> necessarie = LarghezzeNecessarie(foglio, colonne, linee, corpo);
    for (std::size_t j = 0; j < colonne.size(); ++j)
        if (necessarie[j] > pagina) {
            aCapo.insert(colonne[j].Indice);
            necessarie[j] = pagina;
        }
    constexpr double Margine = 1e-6;
    bool bastano = true;
    for (std::size_t j = 0; j < colonne.size(); ++j)
        bastano = bastano && colonne[j].Destra - colonne[j].Sinistra + Margine >= necessarie[j];
    if (bastano || colonne.size() < 2)
        return {std::move(colonne)};

    std::vector<std::vector<Colonna>> fasce;
    std::vector<double> misure;
    double occupato = 0;
    const auto chiudi = [&] {
        // What the band leaves of the page goes to its columns, as much to each as it needed.
        double sinistra = foglio.Sinistra;
        for (std::size_t j = 0; j < fasce.back().size(); ++j) {
            fasce.back()[j].Sinistra = sinistra;
            sinistra = fasce.back()[j].Destra = sinistra + misure[j] * pagina / occupato;
        }
        misure.clear();
        occupato = 0;
    };
    for (std::size_t j = 0; j < colonne.size(); ++j) {
        if (fasce.empty() || occupato + necessarie[j] > pagina + Margine) {
            if (!fasce.empty())
                chiudi();
            fasce.emplace_back();
        }
        fasce.back().push_back(colonne[j]);
        misure.push_back(necessarie[j]);
        occupato += necessarie[j];
    }
    chiudi();
    return fasce;
}

/// A text in lines no wider than `larghezza`, broken at its blanks, and inside a word only where the word alone is
/// wider.
QStringList ACapo(FoglioReport& foglio, const QString& testo, const FontePagina& fonte, double larghezza)
{
    const auto entra = [&](const QString& pezzo) { return foglio.Tela.Misura(pezzo, fonte).Larghezza <= larghezza; };
    if (entra(testo))
        return {testo};
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(u' ')) {
        if (const QString unite = riga.isEmpty() ? parola : riga + u' ' + parola; entra(unite)) {
            riga = unite;
            continue;
        }
        if (!riga.isEmpty())
            righe += std::exchange(riga, {});
        QString resto = parola;
        while (resto.size() > 1 && !entra(resto)) {
            qsizetype quante = 1;
            while (quante < resto.size() && entra(resto.first(quante + 1)))
                ++quante;
            // Both halves of a letter beyond the first plane stay together.
            if (resto[quante - 1].isHighSurrogate() && quante < resto.size())
                ++quante;
            righe += resto.first(quante);
            resto = resto.sliced(quante);
        }
        riga = resto;
    }
    righe += riga;
    return righe;
}

class StampaTabella {
public:
    StampaTabella(FoglioReport& foglio, const QStringList& linee, const ImpostazioniReport& impostazioni)
        : m_foglio(foglio), m_linee(linee), m_corpo(impostazioni.Corpo), m_griglia(impostazioni.Griglia),
          m_fasce(FasceDiColonne(foglio, linee, impostazioni.Corpo, m_aCapo)), m_discesa(foglio.Discesa(m_corpo.Fonte))
    {
    }

    void Esegui()
    {
        for (std::size_t fascia = 0; fascia < m_fasce.size(); ++fascia) {
            if (fascia > 0)
                m_foglio.NuovaPagina();
            m_colonne = m_fasce[fascia];
            IniziaPagina();
            const qsizetype prima = ColonneDichiarate(m_linee) + 1;
            for (qsizetype i = prima; i < m_linee.size(); ++i) {
                if (i > prima && m_y >= m_foglio.FineCorpoPagina) {
                    m_foglio.NuovaPagina();
                    IniziaPagina();
                }
                if (RigaDiValori(m_linee[i]))
                    StampaRiga(m_linee[i]);
                else
                    StampaFuoriTabella(m_linee[i], m_linee.value(i + 1));
                m_y += m_passo;
            }
            ChiudiRighe();
        }
    }

private:
    double Passo(double interlinea) const
    {
        return m_griglia.Distanza >= 0 ? m_griglia.Distanza : interlinea * AltezzaFonte(m_corpo);
    }

    double Fondo() const { return m_y + m_discesa; }
    double Cima() const { return Fondo() - m_passo; }
    void Verticale(double x, double cima, double fondo) { m_foglio.Tela.Linea({x, cima}, {x, fondo}); }
    QRectF Fascia(double da, double a) const { return {da, 0, a - da, m_foglio.Tela.Dimensioni().height()}; }

    void IniziaPagina()
    {
        m_passo = Passo(InterlineaRighe);
        m_y = m_foglio.InizioCorpoPagina + m_passo;
        // Otherwise the table would break after every row; the header and the footer take room from the margins'.
        if (m_foglio.InizioCorpoPagina + 2 * m_passo > m_foglio.FineCorpoPagina)
            throw Errore(
                TraduciFormato("Sulla pagina restano %s mm tra l'intestazione e il piè di pagina: una "
                               "tabella ne chiede %s per i titoli delle colonne e una riga",
                               Format("%.1f", std::max(m_foglio.FineCorpoPagina - m_foglio.InizioCorpoPagina, 0.0)),
                               Format("%.1f", 2 * m_passo)));
        m_intestata = m_dopoRiga = false;
    }

    void ScriviCella(const Colonna& colonna, const QString& testo, const FonteReport& carattere,
                     AllineamentoReport allineamento)
    {
        const double aria = (m_passo - AltezzaFonte(carattere)) / 2;
        const double scarto = aria >= 0 ? 0.1 * aria : 0.2 - aria;
        m_foglio.Scrivi(testo, carattere, allineamento, colonna.Sinistra + RientroCella, colonna.Destra - RientroCella,
                        m_y + scarto, Fascia(colonna.Sinistra, colonna.Destra));
    }

    void DividiColonne(double fondo)
    {
        m_foglio.Penna(PennaGriglia);
        for (std::size_t j = 1; m_griglia.Verticale && j < m_colonne.size(); ++j)
            Verticale(m_colonne[j].Sinistra, Cima(), fondo);
    }

    void StampaIntestazioneColonne()
    {
        const FonteReport carattere = ConStile(m_corpo, {.Grassetto = true}, ScalaIntestazione);
        const double cima = Cima();
        for (int riga = 0; riga < RigheIntestazione(m_colonne); ++riga) {
            for (const Colonna& colonna : m_colonne)
                ScriviCella(colonna, colonna.Titolo.value(riga), carattere, AllineamentoReport::Centro);
            DividiColonne(Fondo() + 1);
            m_y += m_passo;
        }
        if (m_griglia.LineeEsterne) {
            m_foglio.Penna(PennaBordo);
            m_foglio.Tela.Riquadro({m_foglio.Sinistra, cima}, {m_foglio.Destra, Cima()});
        }
        m_intestata = m_dopoRiga = true;
    }

    void StampaRiga(const QString& linea)
    {
        m_passo = Passo(InterlineaRighe);
        if (!m_intestata)
            StampaIntestazioneColonne();
        const QStringList campi = CampiReport(linea);
        // A value wider than the page goes on as many lines as it needs, the row's other cells beside its first.
        std::vector<QStringList> celle;
        qsizetype righe = 1;
        for (const Colonna& colonna : m_colonne) {
            const QString testo = colonna.Cella(campi);
            celle.push_back(m_aCapo.contains(colonna.Indice)
                                ? ACapo(m_foglio, testo, ConStile(m_corpo, colonna.Stile).Fonte,
                                        colonna.Destra - colonna.Sinistra - 2 * RientroCella)
                                : QStringList{testo});
            righe = std::max(righe, celle.back().size());
        }
        for (qsizetype riga = 0; riga < righe; ++riga) {
            bool inCima = riga == 0;
            if (riga > 0) {
                m_y += m_passo;
                if (m_y >= m_foglio.FineCorpoPagina) {
                    m_foglio.NuovaPagina();
                    IniziaPagina();
                    StampaIntestazioneColonne();
                    inCima = true;
                }
            }
            for (std::size_t j = 0; j < m_colonne.size(); ++j)
                ScriviCella(m_colonne[j], celle[j].value(riga), ConStile(m_corpo, m_colonne[j].Stile),
                            m_colonne[j].Allineamento);
            DividiColonne(Fondo());
            if (inCima && m_griglia.Orizzontale && m_dopoRiga)
                m_foglio.Filetto(Cima());
            if (m_griglia.LineeEsterne) {
                m_foglio.Penna(PennaBordo);
                if (inCima && !m_dopoRiga)
                    m_foglio.Filetto(Cima());
                Verticale(m_foglio.Sinistra, Cima(), Fondo());
                Verticale(m_foglio.Destra, Cima(), Fondo());
            }
        }
        m_dopoRiga = true;
    }

    void ChiudiRighe()
    {
        m_foglio.Penna(PennaBordo);
        if (std::exchange(m_dopoRiga, false) && m_griglia.LineeEsterne)
            m_foglio.Filetto(Cima());
    }

    /// A rule or a text, which leaves room for the size of the text that follows it.
    void StampaFuoriTabella(const QString& linea, const QString& prossima)
    {
        ChiudiRighe();
        if (RigaDiFiletto(linea))
            return m_foglio.Filetto(Fondo() - m_passo / 2);
        const FormatoTestoReport formato = FormatoDellaLinea(linea);
        const double da = m_foglio.Sinistra + RientroCella;
        const double a = m_foglio.Destra - RientroCella;
        m_foglio.Scrivi(TestoDellaLinea(linea), ConStile(m_corpo, formato.Stile, formato.Scala), formato.Allineamento,
                        da, a, m_y - 1, Fascia(da, a));
        m_passo = Passo(InterlineaTesti) * (RigaDiValori(prossima) ? 1 : FormatoDellaLinea(prossima).Scala);
    }

    FoglioReport& m_foglio;
    const QStringList& m_linee;
    const FonteReport& m_corpo;
    const GrigliaReport& m_griglia;
    std::set<int> m_aCapo; ///< the columns whose values may need more lines; before `m_fasce`, which fills it
    const std::vector<std::vector<Colonna>> m_fasce;
    std::vector<Colonna> m_colonne; ///< of the band being printed
    const double m_discesa;         ///< always the body font's, so that the lines of the grid meet
    double m_y = 0;
    double m_passo = 0;
    bool m_intestata = false; ///< this page has its heading
    bool m_dopoRiga = false;
};

} // namespace

Risultato<Pagine> ImpaginaReport(const QStringList& linee, const ImpostazioniReport& impostazioni, const Foglio& foglio,
                                 const QString& titolo)
try {
    FoglioReport pagine(foglio, impostazioni);
    if (ColonneDichiarate(linee) > 0)
        StampaTabella(pagine, linee, impostazioni).Esegui();
    else
        StampaTestoSemplice(pagine, linee, impostazioni.Corpo, titolo);
    return pagine.Tela.Concludi(titolo.isEmpty() ? Programma.TitoloProgramma : titolo);
} catch (const Errore& errore) {
    return errore;
}

} // namespace korvine
