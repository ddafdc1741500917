#include "shell/preferences/Preferenze.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"
#include "shell/BarraStrumenti.h"

namespace korvine {

namespace {

ImpostazioniCAD ImpostazioniDa(const Preferenze& preferenze)
{
    ImpostazioniCAD nuove = preferenze.Cad;
    nuove.FormatoCoordinate = preferenze.FormatoCoordinate();
    nuove.ModoRigenerazione = preferenze.RigenerazioneVeloce;
    if (!nuove.SalvataggioAutomatico) {
        nuove.IntervalloSalvataggio = Impostazioni.IntervalloSalvataggio;
        nuove.SalvataggioProgressivo = Impostazioni.SalvataggioProgressivo;
    }
    return nuove;
}

void ScriviDesktop(FileIni& ini, const ImpostazioniCAD& i)
{
    ini.ScriviBooleano("STRUMENTI", "Scroll", i.BarreScorrimento);
    ini.ScriviIntero("SFONDO", "Colore", i.ColoreSfondo);
    ini.ScriviIntero("PUNTO_CONTROLLO", "Colore", i.ColorePuntoControllo);
    ini.ScriviBooleano("CURSOREACAD", "Attivare", i.CursoreATuttoSchermo);
    ini.ScriviBooleano("AUTOSAVE", "Abilitato", i.SalvataggioAutomatico);
    ini.ScriviIntero("AUTOSAVE", "Intervallo", i.IntervalloSalvataggio);
    ini.ScriviBooleano("AUTOSAVE", "Progressivo", i.SalvataggioProgressivo);
    ini.ScriviReale("ZOOM", "Incremento", i.FattoreZoom);
    ini.ScriviIntero("VARIE", "Rigenera", i.ModoRigenerazione);
}

void ScriviDisegno(FileIni& ini, const ImpostazioniCAD& i)
{
    const QString& formato = i.FormatoCoordinate;
    // Outer blanks survive only between quotes.
    ini.ScriviTesto("COORDINATE", "Formato", formato == formato.trimmed() ? formato : '"' + formato + '"');
    ini.ScriviIntero("COORDINATE", "Precisione", i.DecimaliCoordinate);
    ini.ScriviIntero("COORDINATE", "Tipo", static_cast<int>(i.OrdineCoordinate));
    ini.ScriviIntero("ANGOLI", "Precisione", i.DecimaliAngoli);
    ini.ScriviIntero("TRATTEGGIO", "Limite", i.LimiteTratteggio);
    ini.ScriviIntero("TIPOLINEA", "Limite", i.LimiteTipoLinea);
    ini.ScriviReale("QUOTA", "Default", i.QuotaDefault);
    ini.ScriviReale("CERCHIO", "Precisione", i.PrecisioneCerchi);
    ini.ScriviBooleano("PUNTOTESTI", "Disegnare", i.PuntoInserimentoTesti);
    ini.ScriviIntero("ARROTONDAPOLY", "PolyPrecis", i.PrecisionePolilineeCurve);
    ini.ScriviReale("ARROTONDAPOLY", "PolyArrotond", i.ArrotondamentoPolilinee);
}

void ScriviProgramma(FileIni& ini, const Preferenze& p)
{
    ini.ScriviBooleano("STRUMENTI", "Barra", p.BarraPrincipale);
    ini.ScriviTesto("PROTOTIPI", "Prototipo1", p.PrototipoPlanimetrie);
    ini.ScriviTesto("PROTOTIPI", "Cad", p.PrototipoCad);
    ini.ScriviBooleano("PROTOTIPI", "ChiedereProtCad", p.ChiederePrototipoCad);
    ini.ScriviIntero("INTERNAZIONALE", "Lingua", p.Lingua);
    ini.ScriviBooleano("Editor", "Tipo", p.EditorEsterno);
    ini.ScriviTesto("Editor", "AltroEdit", p.ProgrammaEditor);
}

} // namespace

QString Preferenze::FormatoCoordinate() const
{
    return ModelloCoordinate::Formato(TestiCoordinate, Cad.DecimaliCoordinate);
}

Preferenze LeggiPreferenze()
{
    const FileIni ini = IniCAD();
    Preferenze p{.Cad = Impostazioni,
                 .BarraPrincipale = BarraPrincipaleVisibile,
                 .RigenerazioneVeloce = Impostazioni.ModoRigenerazione == 1,
                 .TestiCoordinate = ModelloCoordinate::Da(Impostazioni.FormatoCoordinate).Testi,
                 .PrototipoPlanimetrie = ini.LeggiTesto("PROTOTIPI", "Prototipo1"),
                 .PrototipoCad = ini.LeggiTesto("PROTOTIPI", "Cad"),
                 .ChiederePrototipoCad = ini.LeggiBooleano("PROTOTIPI", "ChiedereProtCad", true),
                 .Lingua = LinguaCorrente(),
                 .EditorEsterno = ini.LeggiBooleano("Editor", "Tipo"),
                 .ProgrammaEditor = ini.LeggiTesto("Editor", "AltroEdit", "WordPad.exe")};
    p.Cad.ColoreSfondo = UnoDi(p.Cad.ColoreSfondo, ColoriSfondo, Nero);
    p.Cad.ColorePuntoControllo =
        UnoDi(p.Cad.ColorePuntoControllo, ColoriPuntoControllo, ImpostazioniDisegno{}.ColorePuntoControllo);
    return p;
}

Esito ApplicaPreferenze(const Preferenze& preferenze)
{
    Impostazioni = ImpostazioniDa(preferenze);
    BarraPrincipaleVisibile = preferenze.BarraPrincipale;
    ImpostaLingua(preferenze.Lingua);
    RigeneraDisegno();

    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ScriviDesktop(ini, Impostazioni);
        ScriviDisegno(ini, Impostazioni);
        ScriviProgramma(ini, preferenze);
    });
}

std::vector<int> LingueOfferte()
{
    const QString filtro = IniCAD().LeggiTesto("LANGUAGE", "LangFilter");
    std::vector<int> lingue;
    for (int lingua = 0; lingua <= UltimoIndiceLingua; ++lingua) {
        const QString codice = OttieniCodiceLingua(lingua);
        if (QString(LingueDisponibili).contains(codice) && (filtro.isEmpty() || filtro.contains(codice)))
            lingue.push_back(lingua);
    }
    return lingue;
}

} // namespace korvine
