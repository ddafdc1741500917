/*
 * Reads and flips the boolean drawing settings behind the view switches. A table gives for each
 * switch its setting, its section in CAD.INI, its two messages and whether the drawing must be
 * regenerated, so the two public functions hold no case of their own.
 */
#include "cad/core/Modalita.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"

namespace korvine {

namespace {

struct InfoModalita {
    bool ImpostazioniDisegno::*Valore;
    const char* Sezione;
    const char* Attivata;
    const char* Disattivata;
    bool CambiaLaVista;
};

const InfoModalita& InfoDi(Modalita modalita)
{
    using I = ImpostazioniDisegno;
    // The value of `Modalita` is the row number, so the rows must keep the order of the enum:
    // Griglia is 2 and takes the third row.
    static constexpr InfoModalita Tabella[] = {
        {&I::ModoBozza, "BOZZA", Frase("Modalita' bozza attivata"), Frase("Modalita' bozza disattivata"), true},
        {&I::ModoOrto, "ORTO", Frase("Modalita' orto attivata"), Frase("Modalita' orto disattivata"), false},
        {&I::GrigliaAttiva, "GRIGLIA", Frase("Modalita' griglia attivata"), Frase("Modalita' griglia disattivata"),
         true},
        {&I::SnapGriglia, "SNAP", Frase("Modalita' snap attivata"), Frase("Modalita' snap disattivata"), false},
        {&I::UcsAttivo, "UCS", Frase("Modalita' UCS attivata"), Frase("Modalita' UCS disattivata"), true},
    };
    return Tabella[static_cast<int>(modalita)];
}

} // namespace

bool ModalitaAttiva(Modalita modalita)
{
    return Impostazioni.*InfoDi(modalita).Valore;
}

void InvertiModalita(Modalita modalita)
{
    const InfoModalita& info = InfoDi(modalita);
    const bool attiva = !ModalitaAttiva(modalita);
    // The setting changes first: if the file can't be written, the switch stays flipped and the
    // reason goes to the message list.
    Impostazioni.*info.Valore = attiva;
    ScriviMessaggio(attiva ? info.Attivata : info.Disattivata);
    if (FileIni ini = IniCAD(); !ini.ScriviBooleano(info.Sezione, "Attivata", attiva))
        ScriviMessaggio(ini.Stato().Motivo());
    if (info.CambiaLaVista)
        RigeneraDisegno();
}

} // namespace korvine
