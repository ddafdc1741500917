"""Tests of the project's scripts. The one argument is the build folder."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / 'tools'
BUILD = Path(sys.argv.pop(1))


class ScriptsTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix='korvine prova ')))

    def write(self, files):
        for name, text in files.items():
            (self.home / name).parent.mkdir(parents=True, exist_ok=True)
            (self.home / name).write_text(text)

    def tool(self, name, *arguments, status=0):
        done = subprocess.run([TOOLS / name, *arguments], cwd=self.home, text=True, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT)
        self.assertEqual(done.returncode, status, done.stdout)
        return done.stdout.splitlines()

    def test_missing_phrases_are_ready_to_paste(self):
        self.write({'src/a.frasi': 'Apri :: Open\nChiudi :: Close :: 关闭\n', 'src/a.cpp': r'''
            // TraduciStringa("Commento")
            TraduciStringa("&apri "); TraduciStringa("CONTINUA"); TraduciStringa("-"); Cerca("Nome");
            ScriviMessaggio(tipo == "uguale" ? "Uno" : "Due " "righe\n\"qui\"");
            TraduciFormato("Trovati %d", Conta("Argomento")); Errore(Leggi("Chiave"));
            void Tendina(const QString& nome, const Didascalia& etichetta, const Didascalie& voci);
            Tendina("Nome", "&Apri", {"Chiudi"});'''})
        self.assertEqual(self.tool('phrases', 'check', 'src', status=1),
                         ['# Missing for src/a.cpp', 'Uno :: ', r'Due righe\n"qui" :: ', 'Trovati %d :: ',
                          'Apri :: Open :: '])

    def test_phrases_that_cannot_work_are_refused(self):
        for phrase, code in [('%d di %s :: %s of %d', ''), ('Vuota :: ', ''), ('Continua :: Go on', ''),
                             ('', 'Errore(Format("Manca %s", x));'), ('', 'ScriviMessaggio("Manca " + x);')]:
            with self.subTest(phrase + code):
                self.write({'src/a.frasi': phrase, 'src/a.cpp': code})
                self.assertEqual(len(self.tool('phrases', 'check', 'src', status=1)), 1)

    def test_the_first_phrase_of_each_language_and_case_wins(self):
        self.write({'src/a/a.frasi': 'Apri :: Open\n', 'src/b/b.frasi': 'APRI :: Unlock :: 打开\nApri :: Unseal\n'})
        self.tool('phrases', 'merge', 'out', 'src')
        for code, expected in [('ENG', ['<origin>Apri</origin>', '<translate>Open</translate>',
                                        '<origin>APRI</origin>', '<translate>Unlock</translate>']),
                               ('CHN', ['<origin>APRI</origin>', '<translate>打开</translate>'])]:
            self.assertEqual((self.home / f'out/traduzioni_{code}.LAN').read_text('utf-16').split(), expected)

    def test_a_text_whose_capitals_the_phrase_would_lose_needs_its_own(self):
        self.write({'src/a.frasi': 'STAMPA :: PRINT :: 打印\nChiudi :: Close\nFile di %s :: Files of %s\n',
                    'src/a.cpp': r'''
            TraduciStringa("STAMPA"); TraduciStringa("Chiudi"); TraduciStringa("CHIUDI"); TraduciStringa("FILE DI %s");
            TraduciDizionario("Stampa"); TraduciStringa("stampa");'''})
        self.assertEqual(self.tool('phrases', 'check', 'src', status=1),
                         ['# Missing for src/a.cpp', 'CHIUDI :: CLOSE', 'FILE DI %s :: FILES OF %s', 'Stampa :: Print :: 打印',
                          'stampa :: print'])

    def test_layers(self):
        wrong = {'src/cad/core/A.h': '#include "farm/jobs/B.h"', 'src/cad/core/B.cpp': 'QLabel etichetta;',
                 'src/farm/jobs/C.cpp': '#include <QDialog>', 'src/geometry/D.h': '#include "platform/Esito.h"',
                 'src/geometry/E.h': 'QString nome;', 'src/installer/F.cpp': '#include "geometry/Punto.h"',
                 'src/altro/G.h': ''}
        self.write(wrong | {'src/farm/jobs/ui/H.cpp': '#include "cad/core/A.h"\nQLabel etichetta;',
                            'src/cad/core/I.cpp': 'QString nome = "QLabel"; // QDialog'})
        self.assertCountEqual([line.split(':')[0] for line in self.tool('check-layers', 'src', status=1)], wrong)

    def test_gates(self):
        wrong = {'src/farm/points/A.cpp': 'void A() { QStringList c = riga.split(u\',\'); }',
                 'src/farm/jobs/B.cpp': 'Esito B() { punti.Modifica([&] {}); ScriviFile(kri, testo); return {}; }',
                 'src/farm/jobs/C.cpp': 'double C(const QString& t) { return ConvertiReale(t) + t.toInt(); }',
                 'src/shell/D.cpp': 'void D() { QSaveFile f(nome); }',
                 'src/farm/server/E.cpp': 'bool E(QStringView v) { return v == u"SECTION"; }',
                 'src/cad/core/F.cpp': 'int F(const FileIni& ini) { return ini.LeggiIntero("A", "B"); }',
                 # A field cut out at a separator found by hand, by a field helper, or by a name that holds one.
                 'src/farm/points/M.cpp': 'QString M(const QString& r) { return r.left(r.indexOf(u\';\')); }',
                 'src/farm/points/N.cpp': 'QString N(const QString& r) { return EstraiCampo(r, "|", 2); }',
                 'src/farm/points/O.cpp': 'QString O(const QString& r) { return CampoStringa(r, 2); }',
                 'src/farm/points/P.cpp': 'constexpr QChar Paragrafo = u\'§\';\n'
                                          'QStringList P(const QString& r) { return r.split(Paragrafo); }',
                 'src/cad/drawingfiles/AnalisiM.cpp': 'void M() { CerchioNelMondo(c, PianoEstrusione(e)); }',
                 'src/farm/jobs/S.cpp': 'Esito S(const Pagine& p) { return ScriviPDF(file, p); }',
                 'src/farm/server/U.cpp': 'Esito U(TConnServer& s) { return s.InviaFile(a, b); }',
                 'src/farm/jobs/T.cpp': 'Esito T() { return ScriviDXF(Database.NomeDisegnoCorrente, {}); }',
                 'src/farm/server/V.cpp': 'Esito V() { return ScriviRighe(f, ElaboraLista(membri)); }',
                 'src/farm/prescription/W.cpp': 'QString T() { return Programma.CartellaTmp + "FIni.ini"; }',
                 # A height that is no number taken as unknown, a receiver's garbled field as 0.
                 'src/farm/points/T.cpp': 'double T(const QString& q) { return LeggiQuota(q).value_or(QuotaMancante); }',
                 'src/farm/gps/U.cpp': 'double U(std::string_view c) { return LeggiRealeAscii(c).value_or(0); }',
                 # A sentence known by one talker only, a fix by its code alone.
                 'src/farm/gps/V.cpp': 'bool V(std::string_view n) { return n == "$GPGGA"; }',
                 'src/farm/gps/W.cpp': 'bool W(const TPrecisione& p) { return p.Qualita != QualitaFix::Nessuna; }',
                 # A guidance file told Chinese by a sign that a Chinese letter may hold.
                 'src/farm/points/Y.cpp': 'bool Y(const QString& r) { return r.contains(ParagrafoCinese); }',
                 # The antenna made earth-centred whatever its height.
                 'src/farm/gps/Y.cpp': 'Punto3D Y(const TStatoGPS& s) { return UTMAGeocentriche({32, s.Posizione}); }'}
        clean = {'src/farm/points/G.cpp': '''
            QStringList G(const QString& percorso) { return percorso.split(u'/') + riga.split(u' '); }
            double H() { return ConvertiReale("0.5") + testo.toInt(&letto); }
            Esito I() { return TuttoONiente([&] { punti.Modifica([&] {}); return ScriviFile(kri, testo); }); }
            Esito J() { stato.Modifica([&](StatoScarico& s) {}); altro.Modifica([&](StatoScarico& s) {}); return {}; }
            void K() { QBuffer b; b.open(QIODevice::WriteOnly); }
            constexpr QChar Barra = u'/';
            QString Q(const QString& r) { return EstraiCampo(r, "=", 2) + r.left(r.indexOf(u'=')) + r.split(Barra)[0]; }
            QString R(const QString& r) { return CampoStringa(r, 1, "="); }
            Esito InviaFileSulServer(TConnServer& s) { return s.InviaFile(a, b); }
            Risultato<QString> U() { return FileProvvisorio("FIni.ini"); }
            double U2(std::string_view c) { return LeggiRealeAscii(c).value_or(0) + LeggiQuota(q).value(); }
            bool Y2(const QString& r) { return RigaCinese(r) && !r.replace(ParagrafoCinese, "$").isEmpty(); }''',
                 'src/farm/gps/X.cpp': 'void X(CodaComandi& c) { c.Accoda("LOG GPGSA ONTIME 1"); q = QualitaFix::Nessuna; }',
                 'src/cad/drawingfiles/L.cpp': 'bool L(QStringView v) { return v == u"SECTION"; }',
                 'src/cad/drawingfiles/AnalisiN.cpp': 'PianoEstrusione LettoreEntita::Piano(Punto3D e) '
                                                      '{ const PianoEstrusione piano(e); return piano; }\n'
                                                      'void N() { CerchioNelMondo(c, Piano(e)); }'}
        self.write(wrong | clean)
        allow = self.home / 'allow'
        allow.write_text('')
        faults = self.tool('check-gates', 'src', allow, status=1)
        self.assertEqual({line.split(':')[0] for line in faults}, set(wrong))
        self.assertIn('DividiCampiDelimitati', next(line for line in faults if 'A.cpp' in line))
        # An entry lets its place through; one that matches nothing is stale.
        allow.write_text('split farm/points/A.cpp@A the reason\nnumber farm/jobs/C.cpp another\n'
                         'dxf farm/points/G.cpp nothing there\nfile\n')
        faults = self.tool('check-gates', 'src', allow, status=1)
        self.assertEqual({line.split(':')[0] for line in faults},
                         {'src/farm/jobs/B.cpp', 'src/shell/D.cpp', 'src/farm/server/E.cpp', 'src/cad/core/F.cpp',
                          'src/farm/points/M.cpp', 'src/farm/points/N.cpp', 'src/farm/points/O.cpp',
                          'src/farm/points/P.cpp', 'src/cad/drawingfiles/AnalisiM.cpp', 'src/farm/jobs/S.cpp',
                          'src/farm/server/U.cpp', 'src/farm/jobs/T.cpp', 'src/farm/server/V.cpp',
                          'src/farm/prescription/W.cpp', 'src/farm/points/T.cpp',
                          'src/farm/gps/U.cpp', 'src/farm/gps/V.cpp', 'src/farm/gps/W.cpp', 'src/farm/points/Y.cpp',
                          'src/farm/gps/Y.cpp', str(allow)})
        self.assertEqual([line.split(': ')[1].split()[0] for line in faults if line.startswith(str(allow))],
                         ['an', 'stale'])

    def test_an_update_keeps_the_users_files(self):
        ours = ['Korvine', 'traduzioni_ENG.LAN', 'Support/CROCE.CUR', 'Support/apri.svg']
        theirs = ['CAD.INI', 'Types/Linee.lin', 'Data/Campo/foto.png', 'Drawings/a.dxf']
        self.write({f'nuovo/{name}': 'new' for name in ours + theirs + ['Korvine.ini', 'Types/Txt.fnt']})
        self.write({f'casa/{name}': 'old' for name in ours + theirs + ['KORVINE.INI']})
        self.tool('lay-out', 'nuovo', 'casa')
        home = self.home / 'casa'
        self.assertEqual({str(path.relative_to(home)): path.read_text() for path in home.rglob('*') if path.is_file()},
                         dict.fromkeys(ours + ['Types/Txt.fnt'], 'new') | dict.fromkeys(theirs + ['KORVINE.INI'], 'old'))

    def test_the_installed_program_starts(self):
        subprocess.run(['cmake', '--install', BUILD, '--prefix', self.home], check=True)
        self.assertLessEqual({'CAD.INI', 'Korvine.ini', 'traduzioni_ENG.LAN', 'traduzioni_CHN.LAN', 'Data', 'Drawings',
                              'Tmp', 'Support', 'Types', 'OutTxt'}, set(os.listdir(self.home)))
        with self.assertRaises(subprocess.TimeoutExpired):
            subprocess.run([self.home / 'Korvine', '-platform', 'offscreen'], timeout=1)


unittest.main()
