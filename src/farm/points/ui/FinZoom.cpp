/*
 * Lists the points or the contour segments of the current job and zooms the drawing on the row
 * that becomes current. RigheDi turns the records into texts, Riempi puts them in the grid, and
 * Zoom reads the coordinates back from the cells. The column order set in RigheDi is therefore a
 * contract that HaCoordinate and Zoom rely on by index. The margin around the target is a text
 * that lives in the program's settings between one opening and the next.
 */
#include "farm/points/ui/FinZoom.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/entities/Estensioni.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/VXGrid.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

namespace korvine {

namespace {

// Light cyan for the row last zoomed on, pale pink for the others.
constexpr QRgb SfondoCorrente = qRgb(0x85, 0xFF, 0xFF);
constexpr QRgb SfondoAltre = qRgb(0xFF, 0xD5, 0xD5);

// The text is read back with LeggiMisura, so its format must stay one that LeggiMisura
// understands.
QString Numero(double valore)
{
    return TestoReale(valore);
}

/// The rows of the list, with the columns that give the window to zoom on.
struct RigheZoom {
    QString Colonne;
    // One text per column, in the order of Colonne.
    std::vector<QStringList> Righe;
};

/// "number,title,width,S" for each column, wide enough for that many characters.
QString Colonne(const QFontMetrics& misure, const std::vector<std::pair<const char*, int>>& colonne)
{
    QStringList testi;
    for (int i = 0; i < int(colonne.size()); ++i) {
        const QString titolo = TraduciDizionario(colonne[i].first);
        // The wider of the zeros and the translated title, plus one font height of room. For 12
        // characters at 7 pixels, a title of 21 and a font height of 16, the width is 84 + 16 =
        // 100, so the third column reads 3,EST,-100,S.
        const int larghezza =
            std::max(misure.horizontalAdvance(QString(colonne[i].second, u'0')), misure.horizontalAdvance(titolo)) +
            misure.height();
        testi << QString("%1,%2,%3,S").arg(i + 1).arg(titolo).arg(-larghezza);
    }
    return testi.join(u'§');
}

// Coordinates start at column 2 for points and at column 4 for contours. A column inserted before
// them means changing the indices in HaCoordinate and Zoom too.
RigheZoom RigheDi(ElencoZoom elenco, const QFontMetrics& misure)
{
    RigheZoom righe;
    if (elenco == ElencoZoom::Punti) {
        righe.Colonne = Colonne(misure, {{"Punto", 6}, {"Descrizione", 12}, {"EST", 12}, {"NORD", 12}});
        for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
            righe.Righe.push_back(
                {punto.Nome, punto.Descrizione, Numero(punto.Posizione.X), Numero(punto.Posizione.Y)});
        return righe;
    }
    righe.Colonne = Colonne(
        misure,
        {{"Punto A", 5}, {"Punto B", 5}, {"C/D", 1}, {"Str/Mod", 8}, {"XA", 12}, {"YA", 12}, {"XB", 12}, {"YB", 12}});
    // The value of Tipo is itself the character shown under C/D, hence the cast.
    for (const SegmentoLavoro& s : ContorniDelLavoro().LeggiOAvvisa())
        righe.Righe.push_back({s.A.Nome, s.B.Nome, QString(QChar(char(s.Tipo))),
                               DescrizioneCampoLavoro(Lavoro.LavoroCorrente, s.CampoQuota), Numero(s.A.Posizione.X),
                               Numero(s.A.Posizione.Y), Numero(s.B.Posizione.X), Numero(s.B.Posizione.Y)});
    return righe;
}

// One coordinate other than zero is enough, and a text that does not read counts as zero. A point
// at 0 and 15.2 passes on its second coordinate; one at 0 and 0 does not.
bool HaCoordinate(const QStringList& riga, ElencoZoom elenco)
{
    const int prima = elenco == ElencoZoom::Punti ? 2 : 4;
    for (int i = prima; i < riga.size(); ++i)
        if (LeggiMisura(riga[i]).value_or(0) != 0)
            return true;
    return false;
}

/// The list is looked at, not edited.
class GrigliaZoom : public TVXGrid {
public:
    using TVXGrid::TVXGrid;

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        // These keys stop here instead of reaching the base grid. A plain Down still passes, so
        // the arrows keep moving through the rows.
        if (evento->key() == Qt::Key_Insert || evento->key() == Qt::Key_Delete ||
            (evento->key() == Qt::Key_Down && evento->modifiers() != Qt::NoModifier))
            return;
        TVXGrid::keyPressEvent(evento);
    }
};

class TFinZoom : public Dialogo {
public:
    explicit TFinZoom(ElencoZoom elenco)
        : Dialogo("FinZoom", "Zoom"), m_elenco(elenco), m_apertura(IniProgramma().LeggiTesto("Varie", "AperZoom", "5"))
    {
        // A tool window stays above its parent, so the list remains in view over the drawing it
        // moves.
        setWindowFlag(Qt::Tool);
        const Clessidra clessidra;
        RigheZoom righe = RigheDi(elenco, fontMetrics());
        m_griglia = new GrigliaZoom(righe.Colonne);
        m_griglia->Titolo = elenco == ElencoZoom::Punti
                                ? Format(TraduciPerModulo("Zoom punto sul lavoro %s"), Lavoro.LavoroCorrente)
                                : Format(TraduciPerModulo("Zoom contorno sul lavoro %s"), Lavoro.LavoroCorrente);
        m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_griglia->verticalHeader()->setDefaultSectionSize(m_griglia->fontMetrics().height() + 6);
        Riempi(righe.Righe);
        // Connected after the fill, so a change of current cell while the rows go in cannot start
        // a zoom.
        connect(m_griglia, &QTableWidget::currentCellChanged, this, [this](int riga) { Zoom(riga); });

        Componi(
            {Controllo("Gz", {}, m_griglia),
             InLinea({CampoTesto("Apzoom", "Zoom:", m_apertura)
                          .Larghezza(6)
                          .Numerico()
                          .Suggerimento("Apertura dello Zoom in metri"),
                      PulsanteIcona(
                          "Alto", "Allinea in alto dello schermo", [this] { Allinea(true); }, "Su"),
                      PulsanteIcona(
                          "Destra", "Allinea a destra dello schermo", [this] { Allinea(false); }, "AllineaDestra")})},
            {PulsanteAnnulla("Chiudi", "Chiudi")});
        // Row header, columns and some spare room: the columns then fit without scrolling
        // sideways.
        m_griglia->setMinimumWidth(m_griglia->verticalHeader()->sizeHint().width() +
                                   m_griglia->horizontalHeader()->length() + 3 * fontMetrics().height());
        resize(sizeHint().width(), fontMetrics().height() * 28);
    }

    /// The margin is kept as it was typed, whichever way the window closes.
    void done(int risultato) override
    {
        // Accepting and rejecting a dialog both end in done, which makes this the one place to
        // store the text.
        IniProgramma().ScriviTesto("Varie", "AperZoom", m_apertura);
        Dialogo::done(risultato);
    }

private:
    void Riempi(const std::vector<QStringList>& righe)
    {
        // If no row has coordinates, a message appears and the grid keeps one blank row. If at
        // least one has them, the whole list is shown, including rows that have none.
        if (!std::ranges::any_of(righe, [this](const QStringList& riga) { return HaCoordinate(riga, m_elenco); })) {
            MostraMessaggio(TraduciStringa("Attenzione! Non sono state rilevate coordinate valide!"));
            m_griglia->setRowCount(1);
            return;
        }
        m_griglia->setRowCount(int(righe.size()));
        for (int r = 0; r < int(righe.size()); ++r)
            for (int c = 0; c < int(righe[r].size()); ++c) {
                // The text goes in first, because item() returns null until the cell has an item
                // to colour.
                m_griglia->ImpostaCella(r, c, righe[r][c]);
                m_griglia->item(r, c)->setBackground(QColor(SfondoAltre));
            }
    }

    // Runs on each change of current cell, but a move along the same row ends at once because
    // m_ultima already names it. A refused margin leaves m_ultima as it was, so the same row can
    // be tried again after a correction.
    void Zoom(int riga)
    {
        // A margin that does not read is named, rather than taken as none.
        if (riga < 0 || riga == m_ultima || !Convalida("Apzoom"))
            return;
        // Two rows are repainted instead of the whole list: going from row 4 to row 7 turns 4 pink
        // and 7 cyan. On the first zoom m_ultima is -1, and the test on r skips it.
        for (const int r : {m_ultima, riga})
            for (int c = 0; r >= 0 && c < m_griglia->columnCount(); ++c)
                if (QTableWidgetItem* cella = m_griglia->item(r, c))
                    cella->setBackground(QColor(r == riga ? SfondoCorrente : SfondoAltre));
        m_ultima = riga;
        // The dereference rests on Convalida having accepted this same text just above.
        const double margine = *LeggiMisura(m_apertura);
        const auto valore = [&](int colonna) { return LeggiMisura(m_griglia->Cella(riga, colonna)).value_or(0); };
        Rettangolo finestra;
        // A single point gives a window without extent, and the margin alone gives it a size. A
        // segment's two ends are included one by one, so it does not matter which lies further
        // left or lower.
        if (m_elenco == ElencoZoom::Punti) {
            finestra.Includi(Punto2D{valore(2), valore(3)});
        } else {
            finestra.Includi(Punto2D{valore(4), valore(5)});
            finestra.Includi(Punto2D{valore(6), valore(7)});
        }
        // The view is saved before it is replaced, so what is kept is the view from before this
        // zoom.
        SalvaVista();
        finestra = finestra.Allargato(margine);
        ImpostaVistaFinestra(finestra.Min, finestra.Max);
    }

    void Allinea(bool inAlto)
    {
        // The available area leaves out task bars. At the top the window takes the full width and
        // ten font heights; on the right it becomes a strip fourteen font heights wide, which is
        // 224 pixels for a font height of 16.
        const QRect schermo = screen()->availableGeometry();
        if (inAlto)
            setGeometry(schermo.left(), schermo.top(), schermo.width(), fontMetrics().height() * 10);
        else
            setGeometry(schermo.right() - fontMetrics().height() * 14, schermo.top(), fontMetrics().height() * 14,
                        schermo.height() - 30);
    }

    ElencoZoom m_elenco;
    // The text behind the Apzoom field, kept as text so that it is stored exactly as typed.
    QString m_apertura;
    GrigliaZoom* m_griglia = nullptr;
    // Row last zoomed on, or -1 before the first zoom.
    int m_ultima = -1;
};

} // namespace

void MostraElencoZoom(ElencoZoom elenco)
{
    TFinZoom(elenco).Esegui();
}

} // namespace korvine
