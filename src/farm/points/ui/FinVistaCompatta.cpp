/*
 * Shows the grid's current record as a modal form, with one row per field. The constructor builds
 * the rows, and Aggiungi pairs each line edit with its column in m_campi. From then on
 * MostraRecord copies the record into the lines whenever the model reports a change, and Memorizza
 * carries a line back to the model when its edit ends. The form has no row position of its own: it
 * asks the model for the current one, which it shares with the grid.
 */
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/GrigliaTabella.h"
#include "cad/widgets/NavigatoreTabella.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/ui/FinestreEditor.h"
#include "platform/Conversioni.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>

namespace korvine {

namespace {

// Pixels taken off the available width and height together, not per side: a screen with 1920 x
// 1080 available allows a window of 1720 x 880.
constexpr int MargineSchermo = 200;
constexpr int MassimoNote = 10'000;

// Reads the keys N1 up to N followed by MaxNum, in that order: with MaxNum=3 the list is N1, N2,
// N3. With 0 the list is empty and the note boxes merely offer nothing to pick.
QStringList NotePersonali()
{
    const FileIni ini(Programma.CartellaProgramma + "Personal.ini");
    QStringList note;
    for (int i = 1, quante = LeggiNelIntervallo(ini, "NOTE", "MaxNum", 0, Interi(0, MassimoNote)); i <= quante; ++i)
        note.append(ini.LeggiTesto("NOTE", "N" + QString::number(i)));
    return note;
}

/// Grey while it holds the unknown height, which F9 enters.
class RigaQuota : public QLineEdit {
public:
    RigaQuota()
    {
        // textChanged comes from setText as well as from typing, so the grey also follows a move
        // to another record. Text and background share one colour, which hides the number while
        // the line still holds it.
        connect(this, &QLineEdit::textChanged, this, [this](const QString& testo) {
            setStyleSheet(QuotaNota(ConvertiReale(testo)) ? "" : "background: #808080; color: #808080");
        });
    }

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->key() != Qt::Key_F9 || evento->modifiers() != Qt::NoModifier)
            return QLineEdit::keyPressEvent(evento);
        // setText does not emit editingFinished, so the signal is raised by hand; through the
        // connection made in Aggiungi it stores the value at once.
        setText(TestoDecimali(QuotaMancante, 3));
        Q_EMIT editingFinished();
    }

    void mousePressEvent(QMouseEvent* evento) override
    {
        // The base class goes first, because its handling of the press places the cursor and would
        // undo a selection made before it.
        QLineEdit::mousePressEvent(evento);
        selectAll();
    }
};

class TFinVistaCompEditaInputManuale : public Dialogo {
public:
    TFinVistaCompEditaInputManuale(Tabella& punti, GrigliaTabella& griglia)
        : Dialogo("FinVistaCompEditaInputManuale", "Vista compatta"), m_griglia(griglia), m_modello(griglia.Modello())
    {
        SenzaPulsanteChiusura();
        auto* scheda = new QWidget;
        m_righe = new QFormLayout(scheda);
        AggiungiFissa("NUM", "Numero", "Punto:");
        AggiungiFissa("DESCRIZION", "Descrizione", "Descrizione:");
        AggiungiFissa("EST", "Est", "Est:");
        AggiungiFissa("NORD", "Nord", "Nord:");
        AggiungiQuoteENote();
        // The number of height and note rows depends on the table, so the form may grow taller
        // than the screen and has to scroll.
        auto* scrolla = new QScrollArea;
        scrolla->setWidgetResizable(true);
        scrolla->setWidget(scheda);

        // The button runs this after the constructor has returned. What it captures are the
        // caller's table and grid, which have to outlive the window.
        const auto appendi = [&] { AppendiRigaVuota(punti, griglia); };
        Componi({Controllo("Scrolla", {}, scrolla)}, {Pulsante("OkButton", "Ok", [this] { accept(); })},
                {Controllo("Navigatore", {}, Navigatore()),
                 Pulsante("AppendButton", "A", appendi).Suggerimento("Appendi una riga alla fine")});
        m_modello.AlCambio(this, [this] { MostraRecord(); });
        MostraRecord();

        // The wanted size is the form's hint plus room in font heights, raised to the dialog's own
        // hint and capped by the screen last, so the cap wins. With a font height of 16, a form of
        // 300 x 900 asks for 348 x 996 and gets 348 x 880 where 1920 x 1080 is available.
        const QSize massima = screen()->availableSize() - QSize(MargineSchermo, MargineSchermo);
        const QSize richiesta = scheda->sizeHint() + QSize(3, 6) * fontMetrics().height();
        resize(richiesta.expandedTo(sizeHint()).boundedTo(massima));
    }

    /// Esc keeps what was typed, as Ok does.
    void reject() override { accept(); }

private:
    QWidget* Navigatore()
    {
        auto* navigatore = new NavigatoreTabella(m_griglia);
        navigatore->findChild<QWidget*>("NavModifica")->hide(); // here a field is always ready to be typed in
        // These buttons take no focus, so a field is not told that it was left.
        for (auto* pulsante : navigatore->findChildren<QAbstractButton*>())
            connect(pulsante, &QAbstractButton::pressed, this, [this] {
                // The pressed signal precedes clicked, so the texts go to the record they were
                // typed for before a click can move off it. Lines that were not changed cost
                // nothing, since Memorizza returns early for them.
                for (const auto& [campo, riga] : m_campi)
                    Memorizza(campo, *riga);
            });
        return navigatore;
    }

    // A field that the table lacks simply gets no row. Here the control that is laid out and the
    // line that is read are the same widget.
    void AggiungiFissa(const QString& nomeCampo, const QString& nome, const Didascalia& etichetta)
    {
        if (const auto campo = m_modello.Dati().TrovaCampo(nomeCampo)) {
            auto* riga = new QLineEdit;
            Aggiungi(*campo, nome, etichetta, riga, riga);
        }
    }

    void AggiungiQuoteENote()
    {
        const QStringList note = NotePersonali();
        const auto etichetta = [](int numero) {
            return DescrizioneCampoLavoro(Lavoro.LavoroCorrente, NomeCampoQuota(numero));
        };
        bool prima = true;
        for (int campo = 0; campo < m_modello.columnCount(); ++campo) {
            // A hidden column is given an empty name in place of its own, which is how it drops
            // out of the form.
            const QString nome = m_griglia.isColumnHidden(campo) ? QString() : m_modello.Dati().Campi()[campo].Nome;
            if (const int quota = NumeroCampoQuota(nome)) {
                // The first height has no line above it, the later ones do. With heights in
                // columns 4, 6 and 8, the separators are Sep6 and Sep8.
                if (!std::exchange(prima, false))
                    AggiungiSeparatore(campo);
                auto* riga = new RigaQuota;
                Aggiungi(campo, Format("Quota%d", quota), etichetta(quota) + ":", riga, riga);
            } else if (const int nota = NumeroCampoNota(nome)) {
                AggiungiNota(campo, Format("Nota%d", nota), Format(TraduciPerModulo("Nota %s"), etichetta(nota)) + ":",
                             note);
            }
        }
    }

    void AggiungiSeparatore(int campo)
    {
        auto* filetto = new QFrame;
        filetto->setObjectName(Format("Sep%d", campo));
        filetto->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
        m_righe->addRow(filetto);
    }

    void AggiungiNota(int campo, const QString& nome, const QString& testo, const QStringList& note)
    {
        auto* tendina = new QComboBox;
        // This has to precede the calls to lineEdit(), which returns null while the box is not
        // editable.
        tendina->setEditable(true);
        tendina->setInsertPolicy(QComboBox::NoInsert);
        tendina->addItems(note);
        // Picking from the list does not end the line's edit, so the choice is stored here instead
        // of waiting for the focus to leave.
        connect(tendina, &QComboBox::activated, this, [=, this] { Memorizza(campo, *tendina->lineEdit()); });
        Aggiungi(campo, nome, testo, tendina, tendina->lineEdit());
    }

    // Common end of the rows that hold a field: controllo is what the layout shows, riga what is
    // read and written. They differ for a note, where riga is the line inside the combo box.
    void Aggiungi(int campo, const QString& nome, const QString& testo, QWidget* controllo, QLineEdit* riga)
    {
        auto* titolo = new QLabel(testo);
        titolo->setObjectName("Tit" + nome);
        titolo->setTextFormat(Qt::PlainText);
        titolo->setFont(m_griglia.font());
        controllo->setObjectName("DB" + nome);
        controllo->setFont(m_griglia.font());
        m_righe->addRow(titolo, controllo);

        // A text field cannot take more characters than its column holds; a numeric one gets no
        // limit here.
        if (const Campo& definizione = m_modello.Dati().Campi()[campo]; !definizione.Numerico())
            riga->setMaxLength(definizione.Larghezza);
        connect(riga, &QLineEdit::editingFinished, this, [=, this] { Memorizza(campo, *riga); });
        m_campi.emplace_back(campo, riga);
    }

    // Built anew on each call, because the current row moves while the window is open; an index
    // kept from earlier would point at the wrong record.
    QModelIndex Cella(int campo) const { return m_modello.index(m_modello.RigaCorrente(), campo); }

    void MostraRecord()
    {
        for (const auto& [campo, riga] : m_campi) {
            riga->setText(Cella(campo).data(Qt::EditRole).toString());
            // Without a current record the index is invalid: the line then shows an empty text and
            // refuses typing.
            riga->setReadOnly(!Cella(campo).isValid());
        }
    }

    // With 12.5 stored and abc typed, the line shows 12.5 again and the model is offered abc. If
    // that raises a complaint, the nested call finds 12.5 on both sides and returns. An accepted
    // value reaches the line again through MostraRecord.
    void Memorizza(int campo, QLineEdit& riga)
    {
        // The stored text comes back first: the complaint about a bad one takes the focus, and so ends the edit again.
        const QString testo = riga.text();
        const QString memorizzato = Cella(campo).data(Qt::EditRole).toString();
        if (testo == memorizzato)
            return;
        riga.setText(memorizzato);
        m_modello.setData(Cella(campo), testo);
    }

    GrigliaTabella& m_griglia;
    ModelloTabella& m_modello;
    QFormLayout* m_righe;
    // Column index in the table and the line that edits it. The lines belong to their Qt parents,
    // so the vector frees nothing.
    std::vector<std::pair<int, QLineEdit*>> m_campi;
};

} // namespace

void MostraVistaCompatta(Tabella& punti, GrigliaTabella& griglia)
{
    TFinVistaCompEditaInputManuale(punti, griglia).Esegui();
}

} // namespace korvine
