/*
 * Walks the drawing in memory once, repairs what it can and writes the report as it goes.
 * `ControllaDisegno` runs a `Controllo`, which checks settings and tables first, because the
 * entity checks measure against those tables and fall back on the current layer. It then goes
 * through the entity list from front to back, and a compound entity is handled together with the
 * records that follow its head. Nothing is removed during the walk: condemned records only get a
 * mark, and one call at the end deletes them, so the indices stay steady.
 */
#include "cad/dialogs/ControlloDisegno.h"

#include "cad/core/AnnullaTabelle.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Traduzioni.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Punti.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

// `Elimina` and `ContaVertici` write this into the selection state, and `CancellaEntitaMarcate` is
// given the same value to find the records by.
constexpr int MarcaDaEliminare = 99;

bool TipoLineaValido(int valore)
{
    // `DaLayer` is accepted before the lookup, whose answer 0 counts here as no valid linetype.
    return valore == DaLayer || TipoLineaAIndice(valore) != 0;
}

bool RiempimentoValido(int codice)
{
    // The codes run from `RiempimentoSolido` up to, but not including, the number of hatch
    // patterns.
    return codice >= RiempimentoSolido && codice < Database.ListaModelliTratteggio.Conta();
}

bool Vuoto(const QString& testo)
{
    // A text made only of blanks counts as empty too.
    return VistaSenzaSpazi(testo).isEmpty();
}

/// Blocks and undo copies get theirs after the entities: with the old ones they would repeat a handle.
void RigeneraGestori()
{
    const auto assegna = [](InfoEntita& record) {
        record.Identificativo = AssegnaIdentificativo();
        for (InfoEntita& figlio : record.Figli)
            figlio.Identificativo = AssegnaIdentificativo();
    };
    // The reset comes once, before the first pass. The passes share the counter, and a reset
    // between them would give the same handles out again.
    Database.ProssimoHandle = 1;
    std::ranges::for_each(Database.ListaEntita.ModificaTutto(), assegna);
    std::ranges::for_each(Database.ListaBlocchi.ModificaTutto(), assegna);
    ModificaCopieAnnulla(assegna);
    Database.DisegnoModificato = true;
}

// One run of the check. `Esegui` does not set the counters back to zero, so each run needs a new
// object. Repairs go straight into the drawing, since `m_lista` is a reference to its list and not
// a copy.
class Controllo {
public:
    explicit Controllo(const OpzioniControllo& opzioni) : m_opzioni(opzioni) {}

    QStringList Esegui()
    {
        // The translated text holds a line break, and the report is a list of single lines, hence
        // the split.
        m_righe = TraduciFormato("Controllo disegno corrente:\nEntità controllate: %s",
                                 QString::number(Database.ContatoreEntita))
                      .split('\n');
        m_righe += QString();
        // Remembered so that the blank line before the totals is added only if some fault was
        // written in between.
        const qsizetype intestazione = m_righe.size();

        ControllaImpostazioni();
        ControllaStili();
        // Lifts the counter above the handles in the list before a new one is given out, or a
        // repaired record could repeat a handle. If the highest is 57, the counter becomes at
        // least 58.
        for (const InfoEntita& record : m_lista)
            Database.ProssimoHandle = std::max(Database.ProssimoHandle, record.Identificativo + 1);
        // Comes after the loop above, because it starts the numbering again from 1, and before the
        // walk, so that `Gestore` meets the new handles.
        if (m_opzioni.RigeneraGestori)
            RigeneraGestori();
        // The check itself gives the next position, so the records that belong to a compound
        // entity are not taken for entities of their own.
        for (int i = 0; i < m_lista.Conta();)
            i = ControllaEntita(i);
        // Left until the walk is over: a deletion during it would shift the positions that the
        // report names and the loop uses.
        if (m_eliminate > 0)
            CancellaEntitaMarcate(MarcaDaEliminare);
        // Deletions need no term of their own, since each one follows a fault that was counted as
        // corrected. The `|=` keeps a flag that was already set.
        Database.DisegnoModificato |= m_errori.Corretti + m_imperfezioni.Corretti > 0;

        if (m_righe.size() > intestazione)
            m_righe += QString();
        m_righe += Totale(Frase("Totale errori: %s (corretti: %s)"), m_errori);
        m_righe += Totale(Frase("Totale imperfezioni: %s (corrette: %s)"), m_imperfezioni);
        m_righe += TraduciFormato("Totale entità eliminate: %s", QString::number(m_eliminate));
        return m_righe;
    }

private:
    struct Conteggio {
        int Trovati = 0;
        int Corretti = 0;
    };

    static QString Totale(const char* formato, Conteggio conteggio)
    {
        return TraduciFormato(formato, QString::number(conteggio.Trovati), QString::number(conteggio.Corretti));
    }

    // Counts the fault, writes its line and hands `corretto` back unchanged, so that callers can
    // use the call as the condition for the repair. The line therefore says that the fault is
    // corrected just before the repair is made.
    bool Annota(Conteggio& conteggio, const QString& testo, bool corretto)
    {
        ++conteggio.Trovati;
        conteggio.Corretti += corretto;
        m_righe += "   " + testo + (corretto ? "  ->  " + TraduciStringa("CORRETTO!") : QString());
        return corretto;
    }

    // For faults of settings and tables, which have no position in the entity list. The caller
    // makes the repair itself.
    void Corretto(const QString& testo) { Annota(m_errori, testo, true); }

    // Each of the next three tells whether the fault is to be corrected.
    bool ErroreIn(int i, const char* formato, bool correggi = true)
    {
        return Annota(m_errori, TraduciFormato(formato, QString::number(i)), correggi);
    }

    // The answer is always true, so in the callers' `&&` the call only records the fault ahead of
    // the repair.
    bool ErroreDi(const char* soggetto, int i, const char* formato)
    {
        return Annota(m_errori, TraduciFormato(formato, TraduciStringa(soggetto), QString::number(i)), true);
    }

    bool Imperfezione(int i, const char* formato, bool correggi)
    {
        return Annota(m_imperfezioni, TraduciFormato(formato, QString::number(i)), correggi);
    }

    void Elimina(int i)
    {
        // An entity can fail more than one check, such as an arc with both radius and sweep at
        // zero. The second call finds the mark already there, and the total grows by one only. The
        // comparison must come before the mark is set.
        m_eliminate += m_lista[i].StatoSelezione != MarcaDaEliminare;
        m_lista.Seleziona(i, MarcaDaEliminare);
    }

    void Degenere(int i, bool degenere, bool elimina, const char* formato)
    {
        // The imperfection is reported whatever the option says; `elimina` decides only whether
        // the entity goes.
        if (degenere && Imperfezione(i, formato, elimina))
            Elimina(i);
    }

    void ControllaImpostazioni()
    {
        // Only the remainder is checked, so a valid symbol may have multiples of `SimboloCerchio`
        // added to it.
        if (Impostazioni.TipoPunto % SimboloCerchio > SimboloTacca) {
            Impostazioni.TipoPunto = SimboloNessuno;
            Corretto(TraduciStringa("Errore: Stile punto corrente non valido"));
        }
        // This is a first lower bound. `Esegui` afterwards raises the counter past the highest
        // handle in the list.
        if (Database.ProssimoHandle < m_lista.Conta()) {
            Database.ProssimoHandle = m_lista.Conta();
            Corretto(TraduciStringa("Errore: Identificativo di Gestore libero non valido 1"));
        }
        for (int i = 0; i < Database.ListaLayer.Conta(); ++i) {
            if (Database.ListaTipiLinea.Valido(Database.ListaLayer[i].IndiceTipoLinea))
                continue;
            Database.ListaLayer.Modifica(i).IndiceTipoLinea = IndiceTipoLineaContinua;
            Corretto(TraduciFormato("Errore: Layer \"%s\" con tipolinea non valido", Database.ListaLayer[i].Nome));
        }
        // `Layer` moves stray entities to the current layer, so its index has to be right before
        // the walk begins.
        if (!Database.ListaLayer.Valido(Database.LayerAttivo)) {
            Database.LayerAttivo = 0;
            Corretto(TraduciStringa("Errore: Layer corrente non valido"));
        }
    }

    void ControllaStili()
    {
        for (int i = 0; i < Database.ListaStiliTesto.Conta(); ++i) {
            const InfoStile& stile = Database.ListaStiliTesto[i];
            // One number points into two tables: upwards into `ListaFonti`, and below zero into
            // `ListaNomiFonti`. With 3 fonts and 2 names, the values from -2 to 3 pass.
            // `std::ssize` matters here, as the minus sign on an unsigned size would wrap around.
            if (stile.Fonte <= Database.ListaFonti.Conta() && stile.Fonte >= -std::ssize(Database.ListaNomiFonti))
                continue;
            Database.ListaStiliTesto.Modifica(i).Fonte = -1;
            Corretto(TraduciFormato("Errore: Stile testo \"%s\" con fonte non corretta", stile.Nome));
        }
        if (!Database.ListaStiliTesto.Valido(Database.StileTestoCorrente)) {
            Database.StileTestoCorrente = 0;
            Corretto(TraduciStringa("Errore: Stile testo corrente non valido"));
        }
        // The same range test as for the fill of an entity, applied to the pattern that is
        // current.
        if (!RiempimentoValido(Database.TratteggioCorrente)) {
            Database.TratteggioCorrente = RiempimentoNessuno;
            Corretto(TraduciStringa("Errore: Stile tratteggio corrente non valido"));
        }
    }

    void Layer(int i, const char* soggetto)
    {
        if (!Database.ListaLayer.Valido(m_lista[i].IndiceLayer) &&
            ErroreDi(soggetto, i, Frase("Errore: %s con layer non valido alla posizione %s")))
            m_lista.Modifica(i).IndiceLayer = Database.LayerAttivo;
    }

    // The caller judges validity and makes the repair, because the field differs by kind: a
    // linetype for lines, a text style for texts, and a border linetype kept elsewhere for areas.
    bool TipoLineaErrato(int i, const char* soggetto, bool valido)
    {
        return !valido && ErroreDi(soggetto, i, Frase("Errore: %s con tipolinea non valido alla posizione %s"));
    }

    void Riempimento(int i, const char* soggetto)
    {
        if (!RiempimentoValido(m_lista[i].Riempimento()) &&
            ErroreDi(soggetto, i, Frase("Errore: %s con tratteggio non valido alla posizione %s")))
            m_lista.Modifica(i).ValoreTipoLinea = RiempimentoNessuno;
    }

    void Gestore(int i, const char* soggetto)
    {
        // Zero and negative handles count as missing.
        if (m_lista[i].Identificativo <= 0 &&
            ErroreDi(soggetto, i, Frase("Errore: %s senza gestore alla posizione %s")))
            m_lista.Modifica(i).Identificativo = AssegnaIdentificativo();
    }

    /// Layer, linetype and handle.
    void Riferimenti(int i, const char* soggetto, const char* soggettoGestore = nullptr)
    {
        Layer(i, soggetto);
        if (TipoLineaErrato(i, soggetto, TipoLineaValido(m_lista[i].ValoreTipoLinea)))
            m_lista.Modifica(i).ValoreTipoLinea = DaLayer;
        // A polyline passes a second name, so that the report tells its head from the vertices.
        Gestore(i, soggettoGestore ? soggettoGestore : soggetto);
    }

    void RiferimentiTesto(int i, const char* soggetto)
    {
        Layer(i, soggetto);
        if (TipoLineaErrato(i, soggetto, Database.ListaStiliTesto.Valido(m_lista[i].Stile())))
            m_lista.Modifica(i).ValoreTipoLinea = 0;
        Gestore(i, soggetto);
    }

    void Etichetta(int i)
    {
        Degenere(i, Vuoto(m_lista[i].Etichetta()), m_opzioni.TestoVuoto,
                 Frase("Imperfezione: Attributo senza etichetta alla posizione %s"));
    }

    int ContaVertici(const Entita& entita, const char* formato)
    {
        // Works on the records after the head. The head goes through `Elimina`, but its followers
        // are marked directly, so a polyline with its single vertex counts as one deleted entity
        // and not two.
        if (entita.Seguito().size() < 2 && ErroreIn(entita.Indice(), formato, m_opzioni.Poly2Vert)) {
            Elimina(entita.Indice());
            for (int i = entita.Indice(); i < entita.Fine(); ++i)
                m_lista.Seleziona(i, MarcaDaEliminare);
        }
        // The position after the last follower, given back even when the entity is condemned,
        // because its records are still in the list.
        return entita.Fine();
    }

    /// Gives the position of the next entity, as do those for the compound kinds.
    int ControllaEntita(int i)
    {
        switch (m_lista[i].TipoEntita) {
        case Genere::Polilinea: return ControllaPolilinea(m_lista.EntitaIn(i));
        case Genere::Area:
        case Genere::Faccia3D: return ControllaArea(m_lista.EntitaIn(i));
        case Genere::Tratteggio: return ControllaTratteggio(m_lista.EntitaIn(i));
        case Genere::Blocco: return ControllaBlocco(m_lista.EntitaIn(i));
        // Points have no linetype check, only layer and handle.
        case Genere::Punto:
            Layer(i, Frase("Punto"));
            Gestore(i, Frase("Punto"));
            break;
        case Genere::Linea: ControllaLinea(i); break;
        case Genere::Cerchio: ControllaCerchio(i); break;
        case Genere::Arco: ControllaArco(i); break;
        case Genere::Ellisse: ControllaEllisse(i); break;
        case Genere::Testo: ControllaTesto(i); break;
        // An unknown kind is condemned whatever the options are. The walk goes on with the very
        // next record.
        default: ErroreIn(i, Frase("Errore: Entità sconosciuta alla posizione %s")); Elimina(i);
        }
        return i + 1;
    }

    void ControllaLinea(int i)
    {
        const Punto3D &a = m_lista[i].P1, &b = m_lista[i].P2;
        // Z is compared as well, so a vertical line, whose ends coincide in plan, is not
        // degenerate.
        Degenere(i, QuasiZero(a.X - b.X) && QuasiZero(a.Y - b.Y) && QuasiZero(a.Z - b.Z), m_opzioni.Linea2Vert,
                 Frase("Imperfezione: Linea con vertici coincidenti alla posizione %s"));
        Riferimenti(i, Frase("Linea"));
    }

    void ControllaCerchio(int i)
    {
        Degenere(i, QuasiZero(m_lista[i].RaggioAltezza), m_opzioni.CerchioRaggio0,
                 Frase("Imperfezione: Cerchio con raggio uguale a zero alla posizione %s"));
        Riferimenti(i, Frase("Cerchio"));
    }

    void ControllaArco(int i)
    {
        Degenere(i, QuasiZero(m_lista[i].RaggioAltezza), m_opzioni.CerchioRaggio0,
                 Frase("Imperfezione: Arco con raggio uguale a zero alla posizione %s"));
        // Compares the two stored angles only, so an arc stored from 0 to a full turn has a
        // difference and passes.
        Degenere(i, QuasiZero(m_lista[i].Angolo2 - m_lista[i].Angolo1), m_opzioni.ArcoAmpiezza0,
                 Frase("Imperfezione: Arco con ampiezza uguale a zero o angolo giro alla posizione %s"));
        Riferimenti(i, Frase("Arco"));
    }

    void ControllaEllisse(int i)
    {
        // Both values are read before `NormalizzaEllisse` can change the record, so that the tests
        // below judge the ellipse as it was found. For this kind `RaggioAltezza` is the ratio of
        // the axes.
        const double rapporto = m_lista[i].RaggioAltezza;
        const double ampiezza = m_lista[i].Angolo2 - m_lista[i].Angolo1;
        // The repair is already done when the fault is written down, so the answer of `ErroreIn`
        // is not needed.
        if (NormalizzaEllisse(i))
            ErroreIn(i, Frase("Errore: Ellisse con asse maggiore inferiore a quello minore alla posizione %s"));
        Degenere(i, QuasiZero(rapporto), m_opzioni.CerchioRaggio0,
                 Frase("Imperfezione: Ellisse con rapporto assi minore o uguale a zero alla posizione %s"));
        Degenere(i, QuasiZero(ampiezza), m_opzioni.ArcoAmpiezza0,
                 Frase("Imperfezione: Arco di ellisse con ampiezza uguale a zero o angolo giro alla posizione %s"));
        Riferimenti(i, Frase("Ellisse"));
    }

    void ControllaTesto(int i)
    {
        Degenere(i, QuasiZero(m_lista[i].RaggioAltezza), m_opzioni.TestoAltezza0,
                 Frase("Imperfezione: Testo con altezza uguale a zero alla posizione %s"));
        // An attribute is judged by its tag and may have empty contents; a plain text is judged by
        // its contents.
        if (m_lista[i].SottoTipo >= TipoTesto::Attributo)
            Etichetta(i);
        else
            Degenere(i, Vuoto(m_lista[i].Contenuto), m_opzioni.TestoVuoto,
                     Frase("Imperfezione: Testo vuoto alla posizione %s"));
        RiferimentiTesto(i, Frase("Testo"));
    }

    int ControllaPolilinea(const Entita& polilinea)
    {
        Riferimenti(polilinea.Indice(), Frase("Polilinea"), Frase("testa di polilinea"));
        for (int i = polilinea.Indice() + 1; i < polilinea.Fine(); ++i)
            Riferimenti(i, Frase("Vertice di polilinea"));
        // A head that is the last record cannot have vertices, for example position 9 in a list of
        // 10. Elsewhere the general wording is used. `ContaVertici` writes the chosen text only if
        // the polyline is too short.
        return ContaVertici(polilinea, polilinea.Indice() + 1 == m_lista.Conta()
                                           ? Frase("Errore: Polilinea senza vertici alla posizione %s")
                                           : Frase("Errore: Polilinea con meno di 2 vertici alla posizione %s"));
    }

    int ControllaArea(const Entita& area)
    {
        const char* soggetto = Frase("Area o faccia 3d");
        Layer(area.Indice(), soggetto);
        // The fill already takes up `ValoreTipoLinea`, so the linetype of the border is stored in
        // `FattoreLarghezza`, and the repair has to go there.
        if (TipoLineaErrato(area.Indice(), soggetto, TipoLineaValido(area->TipoLineaBordo())))
            m_lista.Modifica(area.Indice()).FattoreLarghezza = DaLayer;
        Riempimento(area.Indice(), soggetto);
        // Starts at the head itself, so no separate call for its handle is needed.
        for (int i = area.Indice(); i < area.Fine(); ++i)
            Gestore(i, Frase("Area/Faccia 3D"));
        return ContaVertici(area, Frase("Errore: Area o faccia 3d con meno di 2 vertici alla posizione %s"));
    }

    int ControllaTratteggio(const Entita& tratteggio)
    {
        const char* soggetto = Frase("Tratteggio");
        Layer(tratteggio.Indice(), soggetto);
        Riempimento(tratteggio.Indice(), soggetto);
        Gestore(tratteggio.Indice(), soggetto);
        for (int i = tratteggio.Indice() + 1; i < tratteggio.Fine(); ++i)
            Gestore(i, Frase("Punto"));
        return ContaVertici(tratteggio, Frase("Errore: Tratteggio con meno di 2 lati alla posizione %s"));
    }

    void NomeBlocco(int i)
    {
        if (!Vuoto(m_lista[i].Contenuto))
            return;
        // With no block to borrow a name from, the fault is counted as found but not corrected.
        // The `else` then adds the reason to the line that `ErroreIn` has just appended.
        if (ErroreIn(i, Frase("Errore: Blocco senza nome alla posizione %s"), !Database.ListaBlocchi.Vuoto()))
            m_lista.Modifica(i).Contenuto = Database.ListaBlocchi[0].Contenuto;
        else
            m_righe.last() += "  ->  " + TraduciStringa("NON CORRETTO! (Lista dei blocchi vuota)");
    }

    void ScalaBlocco(int i)
    {
        const Punto3D scala = m_lista[i].P2;
        // Replaces only the null factors and keeps the others: a scale of (2, 0, 1) becomes (2, 1,
        // 1).
        const auto nonNullo = [](double fattore) { return QuasiZero(fattore) ? 1 : fattore; };
        if ((QuasiZero(scala.X) || QuasiZero(scala.Y) || QuasiZero(scala.Z)) &&
            Imperfezione(i, Frase("Imperfezione: Blocco con fattore di scala nullo alla posizione %s"),
                         m_opzioni.BloccoScala))
            m_lista.Modifica(i).P2 = {nonNullo(scala.X), nonNullo(scala.Y), nonNullo(scala.Z)};
    }

    int ControllaBlocco(const Entita& blocco)
    {
        Layer(blocco.Indice(), Frase("Blocco"));
        NomeBlocco(blocco.Indice());
        ScalaBlocco(blocco.Indice());
        Gestore(blocco.Indice(), Frase("Blocco"));
        // The followers are attributes, and each is condemned alone: losing one, or all of them,
        // leaves the block in place.
        for (int i = blocco.Indice() + 1; i < blocco.Fine(); ++i) {
            Degenere(i, QuasiZero(m_lista[i].RaggioAltezza), m_opzioni.TestoAltezza0,
                     Frase("Imperfezione: Attributo con altezza uguale a zero alla posizione %s"));
            Etichetta(i);
            RiferimentiTesto(i, Frase("Attributo"));
        }
        return blocco.Fine();
    }

    OpzioniControllo m_opzioni;
    ElencoEntita& m_lista = Database.ListaEntita;
    QStringList m_righe;
    Conteggio m_errori;
    Conteggio m_imperfezioni;
    // Counts entities, not records.
    int m_eliminate = 0;
};

} // namespace

QStringList ControllaDisegno(const OpzioniControllo& opzioni)
{
    const Clessidra clessidra;
    const QStringList rapporto = Controllo(opzioni).Esegui();
    // Database repairs show without this, but the point style is a setting, and a change to it
    // needs the repaint.
    RigeneraDisegno();
    return rapporto;
}

} // namespace korvine
