// The values of the one-page sheets of manual lines: which sheet a line has, its picture, its
// prices, its scope lines and the valve dimensions.
#include <algorithm>
#include "documents/FolhaManual.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"
#include "manual/Cabecalho.h"
#include "proposals/Fornecimento.h"
#include "text/Texto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be expanded inside
// vortiga::documentos; this wrapper has to stay in front of the namespace. It registers the
// collection that instalaCurvas reads under ":/curvas".
static void iniciaRecursosCurvas() { Q_INIT_RESOURCE(curvas); }

namespace vortiga::documentos {

namespace {

QString semEspacos(const QString& t)
{
    return t.trimmed();
}

// Copy(i, n) of a 1-based position: a position below 1 counts as 1, a count below 1 copies
// nothing, the copy stops at the end of the text.
QString copia(const QString& t, qsizetype i, qsizetype n)
{
    // QString::mid takes a negative count as "up to the end", so without this test a size lacking
    // its separator would be copied whole. For "80", posicao of "/" is 0 and a caller's count of 0
    // - 1 = -1 must give an empty text.
    if (n < 1)
        return {};
    if (i < 1)
        i = 1;
    return t.mid(i - 1, n);
}

// Pos(c): the 1-based position of the first c, 0 when absent.
qsizetype posicao(const QString& t, QChar c)
{
    // indexOf answers -1 for an absent character, which the + 1 turns into 0. Callers do
    // arithmetic on that 0 and rely on copia to absorb the result.
    return t.indexOf(c) + 1;
}

// A file name that stays in its folder: no separators, no parent step, no drive, no control
// characters.
bool nomeSeguro(const QString& nome)
{
    // The empty name is refused here as well, so both callers can treat "no name" and "unusable
    // name" alike.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome.contains(QLatin1Char(':')) || nome.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

// Builds the picture name of letter H. The files are not named alike across the models: some
// series use only parts of the size, others the whole of it, and the comparisons need the exact
// model text, brackets included.
QString nomeHorizontal(const PartesFigura& p)
{
    const QString& t = p.tamanho;
    const QString& r = p.rotacao;
    const QString m = p.modelo;
    if (m == QLatin1String("QUARBENT (GG/BZ)") || m == QLatin1String("QUARBENT (14405)")) {
        const QString serie = m == QLatin1String("QUARBENT (GG/BZ)") ? QStringLiteral("Quarbent_GG_")
                                                                     : QStringLiteral("Quarbent_ACO_");
        // Takes the two characters before "/" and the three after "-". With size "10/12-250" and
        // rotation "1750", "/" is at 3 and "-" at 6, so copia starts at 1 and at 7 and the name
        // becomes "Quarbent_GG_10_250_1750.bmp". Without a "/" the first two characters are taken,
        // without a "-" the first three.
        return serie + copia(t, posicao(t, QLatin1Char('/')) - 2, 2) + QLatin1Char('_') +
               copia(t, posicao(t, QLatin1Char('-')) + 1, 3) + QLatin1Char('_') + r + QStringLiteral(".bmp");
    }
    // Only the part before "/" counts: "100/25" gives "100". Without a "/" the count is -1 and
    // that part of the name stays empty.
    if (m == QLatin1String("OSKRAVE"))
        return QStringLiteral("Oskrave_") + copia(t, 1, posicao(t, QLatin1Char('/')) - 1) + QLatin1Char('_') + r +
               QStringLiteral(".bmp");
    if (m == QLatin1String("OSKTULDE")) {
        const qsizetype barra = posicao(t, QLatin1Char('/'));
        // Just one character after "/" goes into the name: "100/25" at "1750" gives
        // "Osktulde_100_2_1750.bmp". A size without "/" is used whole.
        if (barra > 0)
            return QStringLiteral("Osktulde_") + copia(t, 1, barra - 1) + QLatin1Char('_') + copia(t, barra + 1, 1) +
                   QLatin1Char('_') + r + QStringLiteral(".bmp");
        return QStringLiteral("Osktulde_") + t + QLatin1Char('_') + r + QStringLiteral(".bmp");
    }
    // The pictures of three series are kept under one name.
    const bool oxra = m == QLatin1String("OXRAKEST") || m == QLatin1String("OXRADENS") || m == QLatin1String("OXRAGOLT");
    // The size goes in unchanged here, so one holding a "/" makes nomeFiguraManual refuse the name
    // and the line has no picture. These names also end in "_1.bmp", unlike the ones above.
    return (oxra ? QStringLiteral("Oxra") : m) + QLatin1Char('_') + t + QLatin1Char('_') + r + QStringLiteral("_1.bmp");
}

// The size of the engine-driven picture: its first "/" becomes "_"; a size without one gets "_"
// in front.
QString tamanhoCombustao(const QString& t)
{
    const qsizetype barra = posicao(t, QLatin1Char('/'));
    if (barra == 0)
        return QLatin1Char('_') + t;
    // barra is 1-based while mid counts from 0, so mid(barra) already starts after the slash.
    // "4/3" has barra 2 and becomes "4" + "_" + "3".
    return copia(t, 1, barra - 1) + QLatin1Char('_') + t.mid(barra);
}

// The size of the valve picture: blanks and slashes become "-", double quotes go.
QString tamanhoValvula(QString t)
{
    // Works on its own copy, taken by value. A size of 4" 1/2 becomes 4-1-2: the slash and the
    // blank turn into "-" and the quote disappears.
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    t.replace(QLatin1Char(' '), QLatin1Char('-'));
    t.remove(QLatin1Char('"'));
    return t;
}

} // namespace

// These letters must agree with the cases of nomeFiguraManual, vagasEscopo and escopoFolhaManual.
// A letter added only here would get a sheet with no picture name and 0 scope places. The test is
// case-sensitive.
bool temFolhaManual(QChar letra)
{
    return QStringLiteral("HEFBDS").contains(letra) && !letra.isNull();
}

// Decides in a fixed order: the line must exist, it must be a manual one, and its letter must have
// a sheet. The first test that fails sets motivo and ends the work, so letra is filled only when
// all three hold, while letraCatalogo is filled for any line that exists.
FolhaDaLinha folhaDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    FolhaDaLinha f;
    const auto r = db::first(db,
                             QStringLiteral("SELECT MODELO, TIPO_DATASHEET, TIPO_SELECAO FROM LINHA_PROPOSTA WHERE "
                                            "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                             {chave.numero, chave.versao, linha});
    if (!r) {
        f.motivo = SemFolhaManual::LinhaInexistente;
        return f;
    }
    // Read before the tests because mensagemSemFolhaManual quotes this catalogue letter when the
    // family has no sheet.
    f.letraCatalogo = semEspacos(db::text(*r, QStringLiteral("TIPO_DATASHEET")));
    if (semEspacos(db::text(*r, QStringLiteral("TIPO_SELECAO"))) != QLatin1String("S")) {
        f.motivo = SemFolhaManual::NaoManual;
        return f;
    }
    // The sheet follows the letter that manual::letraEditor derives from the model and the
    // catalogue letter together, not the catalogue letter alone. Later choices of picture and
    // scope must use f.letra.
    const QChar letra = manual::letraEditor(db::text(*r, QStringLiteral("MODELO")), f.letraCatalogo);
    if (!temFolhaManual(letra)) {
        f.motivo = SemFolhaManual::LetraSemFolha;
        return f;
    }
    f.letra = letra;
    return f;
}

// Expects the result of folhaDaLinha for the same line number. When no reason is set, the answer
// is an empty Mensagem.
Mensagem mensagemSemFolhaManual(const FolhaDaLinha& f, int linha)
{
    switch (f.motivo) {
    case SemFolhaManual::LinhaInexistente:
        return Mensagem("A folha de dados não foi impressa: o item %1 não existe nesta proposta.").arg(linha);
    case SemFolhaManual::NaoManual:
        return Mensagem("A folha de dados não foi impressa: o item %1 não é uma linha manual; imprima a folha de "
                        "dados completa da proposta.")
            .arg(linha);
    case SemFolhaManual::LetraSemFolha:
        return Mensagem("A folha de dados não foi impressa: a família \"%1\" do item %2 não tem folha de dados de "
                        "linha manual.")
            .arg(f.letraCatalogo)
            .arg(linha);
    case SemFolhaManual::Nenhum:
        break;
    }
    return {};
}

// An empty result means no picture: either the letter has no case here or the finished name fails
// nomeSeguro. Only the name is built; arquivoFiguraManual looks for the file.
QString nomeFiguraManual(QChar letra, const PartesFigura& p)
{
    QString nome;
    switch (letra.unicode()) {
    case 'H':
        nome = nomeHorizontal(p);
        break;
    case 'E':
        // tamanhoCombustao puts "_" in front of a size without "/", so such a name has two in a
        // row: size "4" gives model + "__4_" + rotation.
        nome = p.modelo + QLatin1Char('_') + tamanhoCombustao(p.tamanho) + QLatin1Char('_') + p.rotacao +
               QStringLiteral(".bmp");
        break;
    case 'F':
        // A valve has no rotation in its name; the code of its body type stands in that place.
        // Size 4" with body "LUG" gives model + "_4_4.bmp".
        nome = p.modelo + QLatin1Char('_') + tamanhoValvula(p.tamanho) + QLatin1Char('_') + codigoCorpoValvula(p.corpo) +
               QStringLiteral(".bmp");
        break;
    case 'B':
    case 'D':
        nome = p.modelo + QLatin1Char('_') + p.tamanho + QLatin1Char('_') + p.rotacao + QStringLiteral(".bmp");
        break;
    case 'S': {
        // The size is split at "/" and at most two characters after it are kept: "6/125" gives
        // "6_12". Without a "/", barra is 0, so the first part is empty and the second is the
        // first two characters of the size.
        const qsizetype barra = posicao(p.tamanho, QLatin1Char('/'));
        nome = p.modelo + QLatin1Char('_') + copia(p.tamanho, 1, barra - 1) + QLatin1Char('_') +
               copia(p.tamanho, barra + 1, 2) + QLatin1Char('_') + p.rotacao + QStringLiteral(".bmp");
        break;
    }
    default:
        return {};
    }
    // The check runs on the assembled name, so a separator is caught whichever part brought it in.
    // A size "4/3" of letter B, which is not rewritten, therefore ends as an empty name.
    return nomeSeguro(nome) ? nome : QString();
}

// The code serves two lookups: the end of the valve picture's name and the COMPLEMENTO key in
// dimensoesValvula. Changing one breaks the match with both the files and the tables. Body types
// are compared exactly, and an unknown one gives an empty code.
QString codigoCorpoValvula(const QString& tipoCorpo)
{
    if (tipoCorpo == QLatin1String("WAFER"))
        return QStringLiteral("1");
    if (tipoCorpo == QLatin1String("SEMI-LUG"))
        return QStringLiteral("2");
    if (tipoCorpo == QLatin1String("LUG"))
        return QStringLiteral("4");
    if (tipoCorpo == QLatin1String("FLANGEADA"))
        return QStringLiteral("5");
    // QStringLiteral is needed for the accented letters; QLatin1String would read the bytes of a
    // UTF-8 source one by one and never match.
    if (tipoCorpo == QStringLiteral("SECÇÃO U"))
        return QStringLiteral("6");
    return {};
}

// Returns the resolved path of the picture in the "Curvas" folder, or an empty text when there is
// none to use. The name is checked again because a caller may pass one that nomeFiguraManual did
// not build.
QString arquivoFiguraManual(const QString& pastaRtf, const QString& nome)
{
    if (pastaRtf.trimmed().isEmpty() || !nomeSeguro(nome))
        return {};
    const QDir curvas(QDir(pastaRtf).filePath(QStringLiteral("Curvas")));
    const QFileInfo arquivo(curvas.filePath(nome));
    if (!arquivo.isFile())
        return {};
    // A link inside the folder that points elsewhere is not followed.
    const QString pasta = curvas.canonicalPath();
    // Both sides are resolved before they are compared; with an unresolved folder path, a link
    // higher up in it would make the folder's own files look as if they were outside.
    const QString real = arquivo.canonicalFilePath();
    // The added "/" keeps a sibling such as "Curvas2" from passing as "Curvas". An empty canonical
    // path means the folder could not be resolved, and without that test the prefix would shrink
    // to "/".
    if (pasta.isEmpty() || !real.startsWith(pasta + QLatin1Char('/')))
        return {};
    return real;
}

// Copies the embedded pictures into the folder where arquivoFiguraManual looks for them. It can be
// run repeatedly, since files already there are skipped.
bool instalaCurvas(const QString& pastaRtf)
{
    // Must come before the iterator: resources linked in from a static library may otherwise not
    // be registered, and the loop would find nothing yet report success.
    iniciaRecursosCurvas();
    if (pastaRtf.trimmed().isEmpty())
        return false;
    const QString destino = QDir(pastaRtf).filePath(QStringLiteral("Curvas"));
    if (!QDir().mkpath(destino))
        return false;
    const QDir dir(destino);
    bool ok = true;
    QDirIterator it(QStringLiteral(":/curvas"), {QStringLiteral("*.bmp")}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo origem(it.next());
        const QString alvo = dir.filePath(origem.fileName());
        // A picture already in the folder is kept, even when its content differs from the embedded
        // one. Replacing an embedded picture therefore does not change folders that already have
        // it.
        if (QFileInfo::exists(alvo))
            continue;
        QFile de(origem.filePath());
        QFile para(alvo);
        // NewOnly makes the open fail if the file appeared after the test above, so it is not
        // overwritten. One failed copy turns the result to false but the remaining pictures are
        // still tried.
        if (!de.open(QIODevice::ReadOnly) || !para.open(QIODevice::NewOnly | QIODevice::WriteOnly) ||
            para.write(de.readAll()) < 0)
            ok = false;
    }
    return ok;
}

QString maiusculas(const QString& t)
{
    return t.toUpper();
}

// The zero test is made on the rounded number, but the printed text comes from the value as
// stored. So 0.4 prints blank, since it rounds to 0, while 0.5 rounds to 1 and is printed. A value
// that is not a number prints blank too.
QString valorNaoNulo(const Formato& f, const QVariant& v)
{
    const std::optional<double> n = Formato::numero(v);
    if (!n || std::llround(*n) == 0)
        return {};
    return f.gravado(v);
}

PrecosFolha precosFolhaManual(const Formato& f, const QVariant& valorUnitario, const QVariant& qtdBombas,
                              const std::function<QString(const QString&)>& traduz)
{
    std::optional<Decimal> unitario;
    // A price stored as text goes straight to Decimal; passing through a double could alter its
    // last digits. Other types have only the double to start from.
    if (valorUnitario.typeId() == QMetaType::QString)
        unitario = Decimal::deTexto(valorUnitario.toString());
    else if (const auto n = Formato::numero(valorUnitario))
        unitario = Decimal::deDouble(*n);
    const Decimal u = unitario.value_or(Decimal());
    const std::optional<double> q = Formato::numero(qtdBombas);
    // The quantity is rounded to a whole number, halves away from zero, so 2.5 counts as 3. A
    // missing or unreadable quantity counts as 0.
    const Decimal bombas = Decimal::deInteiro(q ? std::llround(*q) : 0);
    Decimal total;
    // The product can exceed the range of Decimal. The exception is caught here so that the sheet
    // still prints, with the unit price kept and the total set back to the default value.
    try {
        total = bombas * u;
    } catch (const Decimal::ForaDoAlcance&) {
        total = Decimal();
    }
    return {f.dinheiro(u), f.dinheiro(total), notaTotalArredondado(u, bombas, total, f, traduz)};
}

// The number of scope places on the sheet of each letter. escopoFolhaManual does not shorten its
// list to it, so whoever fills the places has to deal with a longer list.
int vagasEscopo(QChar letra)
{
    switch (letra.unicode()) {
    case 'H':
        return 27;
    case 'E':
        return 9;
    case 'F':
        return 7;
    case 'B':
    case 'D':
    case 'S':
        return 18;
    default:
        return 0;
    }
}

// The scope keys of a sheet in the order of its table (the order the saves write them): the rows
// print in this order whatever order the database returns them in; other keys after them.
static int ordemChave(QChar letra, const QString& chave)
{
    // Some keys here have no line of their own in escopoFolhaManual, such as "PLANO SELAGEM" or
    // "CURVA DE SAIDA". They are listed so that such a row still gets its proper position when it
    // is named because of its price.
    static const QStringList h{"BOMBA",         "ACIONADOR", "BASE",          "LUVA ELASTICA", "SERVICO CONJUGACAO",
                               "MANOMETRO",     "MANOVACUOMETRO", "GAXETA",   "SELO MECANICO", "PLANO SELAGEM",
                               "PINTURA",       "DESENHOS",  "TESTES E ENSAIOS", "PROTETOR"};
    static const QStringList e{"BOMBA", "ACIONADOR", "ESCORVA", "CARRINHO", "DESENHOS", "PINTURA", "TESTES E ENSAIOS"};
    static const QStringList f{"VALVULA", "ATUADOR", "CAIXA", "DESENHOS", "TESTES E ENSAIOS"};
    static const QStringList b{"BOMBA", "MOTOR", "KIT", "CURVA DE SAIDA", "PE DE APOIO", "CABOS GUIA", "CABO",
                               "CHAVE BOIA", "CHAVE DE PARTIDA", "CORRENTE", "DESENHOS", "MANGUEIRA", "PINTURA",
                               "SENSOR DE UMIDADE", "SENSOR NIVEL OLEO", "SENSOR TERMICO", "CABO CONTROLE",
                               "SUPMONTAGEM", "TESTES E ENSAIOS"};
    static const QStringList s{"BOMBA", "BRACADEIRA", "PRESILHA", "CABO", "EMENDA", "ELETRODO", "FIO PARA ELETRODO",
                               "RELE", "SERVICO CONJUGACAO", "SUPMONTAGEM", "DESENHOS", "TESTES E ENSAIOS"};
    // B and D share this list, and a letter without a case falls back to it.
    const QStringList* lista = &b;
    switch (letra.unicode()) {
    case 'H': lista = &h; break;
    case 'E': lista = &e; break;
    case 'F': lista = &f; break;
    case 'S': lista = &s; break;
    default: break;
    }
    const int i = lista->indexOf(chave);
    // An unknown key ranks one past the last known one. For F, "VALVULA" is 0, "TESTES E ENSAIOS"
    // is 4 and anything else is 5.
    return i < 0 ? int(lista->size()) : i;
}

// Whether a scope row is counted in the line's printed price: a row the price holds (its family
// letter, a price; precos::contaNaLinha) of a quantity above 0.
static bool contadaNoPreco(const QSqlRecord& r, const QString& familiaLinha, precos::RegraPreco regra)
{
    // A missing or unreadable quantity counts as not priced, the same as 0 or less.
    const std::optional<double> quantidade = Formato::numero(r.value(QStringLiteral("QUANTIDADE")));
    return quantidade && *quantidade > 0 && precos::contaNaLinha(regra, familiaLinha, r);
}

// Turns the accessory rows into the sheet's scope. Rows are sorted by ordemChave, those outside
// the supply are skipped, and the branch of the letter adds lines to linhas, values for fixed
// places to campos, or both. A row that added no line is then named from the price rule, if the
// price includes it. Without a translator the Portuguese texts are printed.
EscopoFolha escopoFolhaManual(QChar letra, const std::vector<QSqlRecord>& acessoriosLidos, const QString& frequencia,
                              const QString& tamanho, const std::function<QString(const QString&)>& traduz,
                              const Formato& formato, const QString& familiaLinha, precos::RegraPreco regra)
{
    // The sort needs a copy, as the caller's rows are constant. It must be stable: rows with the
    // same key, and all unknown keys, have equal rank and would otherwise lose the order in which
    // they were read.
    std::vector<QSqlRecord> acessorios = acessoriosLidos;
    std::stable_sort(acessorios.begin(), acessorios.end(), [letra](const QSqlRecord& a, const QSqlRecord& b) {
        return ordemChave(letra, semEspacos(campo(a, QStringLiteral("ACESSORIO_PARA_BOMBA")))) <
               ordemChave(letra, semEspacos(campo(b, QStringLiteral("ACESSORIO_PARA_BOMBA"))));
    });
    EscopoFolha e;
    auto T = [&traduz](const QString& t) { return traduz && !t.isEmpty() ? traduz(t) : t; };
    auto U = [](const QString& t) { return maiusculas(t); };
    const QString doisPontos = QStringLiteral(": ");
    const QChar c = letra;
    for (const QSqlRecord& r : acessorios) {
        // What the client supplies (or what is not included) is not the maker's scope.
        if (propostas::foraDoFornecimento(r))
            continue;
        // An attribute as every stored value prints (valorImpresso).
        auto ca = [&](int n) { return valorImpresso(r.value(QStringLiteral("CA%1").arg(n)), formato, traduz); };
        // An attribute that is a figure with its unit (a length in metres, a voltage, a current).
        auto caEm = [&](int n, const char* unidade) { return comUnidade(ca(n), QString::fromUtf8(unidade)); };
        const QString k = semEspacos(campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")));
        auto e_ = [&k](const char* chave) { return k == QLatin1String(chave); };
        QStringList& l = e.linhas;
        // Remembered so that the end of the loop can tell whether this row added a line. A new
        // branch must add its text to linhas, or a priced row will be named a second way.
        const qsizetype linhasAntes = l.size();
        // The abbreviated caption of an attribute on the line of its row (" Bit:", " Diam:" ...).
        auto abrev = [&T](const char* a) { return QLatin1Char(' ') + T(QString::fromLatin1(a)) + QLatin1Char(':'); };
        const QString desenhos = T(QStringLiteral("Jogo de Desenhos"));
        const QString testes = T(QStringLiteral("Testes e Ensaios"));
        if (c == QLatin1Char('H')) {
            if (e_("BOMBA"))
                l << T(QStringLiteral("Bomba"));
            else if (e_("ACIONADOR"))
                l << T(QStringLiteral("Motor")) + QLatin1Char(' ') + ca(2)
                  << T(QStringLiteral("Carcaça")) + QLatin1Char(':') + ca(1) + QLatin1Char(' ') +
                         T(QStringLiteral("Form.Con:")) + ca(3)
                  << T(QStringLiteral("Proteção")) + QLatin1Char(':') + ca(4) + QLatin1Char(' ') +
                         T(QStringLiteral("Isolação")) + QLatin1Char(':') + ca(7)
                  << T(QStringLiteral("Tensão")) + QLatin1Char(':') + caEm(8, "V") + QLatin1Char(' ') + T(QStringLiteral("Freq")) +
                         QLatin1Char(':') + comUnidade(frequencia, QStringLiteral("Hz"))
                  << T(QStringLiteral("Plano Pintura")) + QLatin1Char(':') + ca(15);
            else if (e_("BASE"))
                l << T(QStringLiteral("Base")) + doisPontos + baseImpressa(ca(1), T);
            else if (e_("LUVA ELASTICA"))
                l << T(QStringLiteral("Luva")) + doisPontos + ca(5) << T(QStringLiteral("Modelo")) + doisPontos + ca(3)
                  << T(QStringLiteral("Protetor")) + doisPontos + ca(4);
            else if (e_("SERVICO CONJUGACAO"))
                l << T(QStringLiteral("Serviço de Conjugação"));
            else if (e_("MANOMETRO"))
                l << T(QStringLiteral("Manômetro"));
            else if (e_("MANOVACUOMETRO"))
                l << T(QStringLiteral("Manovacuômetro"));
            else if (e_("GAXETA"))
                l << T(QStringLiteral("Vedação do Eixo")) + doisPontos + T(QStringLiteral("Gaxeta"));
            else if (e_("SELO MECANICO"))
                l << T(QStringLiteral("Vedação do Eixo")) + doisPontos + T(QStringLiteral("Selo Mecânico"))
                  << T(QStringLiteral("Fabricante")) + doisPontos + ca(2)
                  << T(QStringLiteral("Plano Selagem")) + doisPontos + ca(4);
            else if (e_("PINTURA"))
                l << T(QStringLiteral("Pintura da Bomba")) + doisPontos + T(QStringLiteral("Especial"));
            else if (e_("DESENHOS"))
                l << desenhos;
            else if (e_("TESTES E ENSAIOS"))
                l << testes;
        } else if (c == QLatin1Char('E')) {
            if (e_("BOMBA"))
                l << T(QStringLiteral("Bomba"));
            else if (e_("ACIONADOR")) {
                // The engine's data go to fixed places on the sheet; the scope list itself gets
                // just one line, built from attribute 5, which also fills "Combustivel".
                e.campos.insert(QStringLiteral("MotorFabricante"), ca(1));
                e.campos.insert(QStringLiteral("MotorModelo"), ca(2));
                e.campos.insert(QStringLiteral("MotorRotacao"), ca(3));
                e.campos.insert(QStringLiteral("MotorPotencia"), ca(4));
                e.campos.insert(QStringLiteral("Combustivel"), ca(5));
                e.campos.insert(QStringLiteral("CapacidadeTanque"), ca(6));
                l << T(QStringLiteral("Motor")) + QLatin1Char(' ') + ca(5);
            } else if (e_("ESCORVA"))
                l << T(QStringLiteral("Sistema de Escorva"));
            else if (e_("CARRINHO"))
                l << T(QStringLiteral("Carrinho para Transporte"));
            else if (e_("DESENHOS"))
                l << desenhos;
            else if (e_("PINTURA"))
                l << T(QStringLiteral("Pintura Especial"));
            else if (e_("TESTES E ENSAIOS"))
                l << testes;
        } else if (c == QLatin1Char('F')) {
            if (e_("VALVULA"))
                l << T(QStringLiteral("Válvula"));
            else if (e_("ATUADOR"))
                l << T(QStringLiteral("Atuador")) + QLatin1Char(' ') + ca(1) + QLatin1Char(' ') + ca(2);
            else if (e_("CAIXA"))
                l << T(QStringLiteral("Caixa Belsivan")) + QLatin1Char(' ') + ca(1) + QStringLiteral(" / ") + ca(2)
                  << QStringLiteral("   ") + ca(3) + QStringLiteral(" / ") + ca(4);
            else if (e_("DESENHOS"))
                l << desenhos;
            else if (e_("TESTES E ENSAIOS"))
                l << testes;
        } else if (c == QLatin1Char('B') || c == QLatin1Char('D')) {
            // B and D share this branch. The conditions with b belong to B alone: on a D sheet a
            // "KIT", "CORRENTE" or sensor row adds nothing here and appears only if the price
            // holds it.
            const bool b = c == QLatin1Char('B');
            const QString compr = T(QStringLiteral("Compr")) + QLatin1Char(':');
            if (e_("BOMBA"))
                l << T(QStringLiteral("Bomba")) + QStringLiteral(" + ") + T(QStringLiteral("Motor"));
            else if (e_("MOTOR")) {
                // This branch fills fixed places and adds no line, since the "BOMBA" row already
                // prints pump and motor together. A motor row that the price counts is still named
                // by the test at the end of the loop.
                e.campos.insert(QStringLiteral("MotorPotencia"), ca(3));
                e.campos.insert(QStringLiteral("MotorTensao"), ca(4));
                if (b)
                    e.campos.insert(QStringLiteral("MotorTipo"), ca(6));
                // On B the size is joined with attribute 6 of the motor: "80" and "X" give "80 /
                // X". D prints the size alone.
                e.campos.insert(QStringLiteral("Tamanho"), b ? tamanho + QStringLiteral(" / ") + ca(6) : tamanho);
                e.campos.insert(QStringLiteral("MotorProtecao"), ca(8));
                e.campos.insert(QStringLiteral("MotorIsolacao"), ca(9));
            } else if (b && e_("KIT"))
                e.campos.insert(QStringLiteral("Instalacao"), U(ca(2)));
            else if (e_("CABO"))
                l << T(QStringLiteral("Cabo Elétrico")) + doisPontos + compr + caEm(2, "m") + abrev("Bit") + ca(3) +
                         abrev("Diam") + ca(6);
            else if (e_("CHAVE BOIA"))
                l << T(QStringLiteral("Chave Bóia")) + doisPontos + T(QStringLiteral("Fabricante")) + QLatin1Char(':') +
                         ca(2) + QLatin1Char(' ') + T(QStringLiteral("Tensão")) + QLatin1Char(':') + caEm(3, "V") +
                         abrev("Corr") + caEm(5, "A");
            else if (e_("CHAVE DE PARTIDA"))
                l << T(QStringLiteral("Chave de Partida")) + doisPontos + T(QStringLiteral("Fabricante:")) + ca(2) +
                         abrev("Pot") + ca(3) + QLatin1Char(' ') + T(QStringLiteral("Tensão")) +
                         QLatin1Char(':') + caEm(4, "V") + abrev("Corr") + caEm(5, "A");
            else if (b && e_("CORRENTE"))
                l << T(QStringLiteral("Corrente")) + doisPontos + compr + caEm(2, "m") + abrev("Mat") + ca(3);
            else if (e_("DESENHOS"))
                l << desenhos;
            else if (e_("MANGUEIRA"))
                l << T(QStringLiteral("Mangueira")) + doisPontos + compr + caEm(2, "m") + abrev("Diam") + caEm(3, "mm") +
                         abrev("Mat") + ca(4);
            else if (e_("PINTURA"))
                l << T(QStringLiteral("Pintura Especial"));
            else if (b && e_("SENSOR DE UMIDADE"))
                l << T(QStringLiteral("Sensor de Umidade"));
            else if (b && e_("SENSOR NIVEL OLEO"))
                l << T(QStringLiteral("Sensor de Nível de Óleo"));
            else if (b && e_("SENSOR TERMICO"))
                l << T(QStringLiteral("Sensor Térmico"));
            else if (b && e_("CABO CONTROLE"))
                l << T(QStringLiteral("Cabo Controle")) + doisPontos + compr + caEm(1, "m") + abrev("Bit") + ca(2) +
                         abrev("Diam") + ca(3);
            else if (b && e_("SUPMONTAGEM"))
                l << T(QStringLiteral("Supervisão de Montagem"));
            else if (e_("TESTES E ENSAIOS"))
                l << testes;
        } else if (c == QLatin1Char('S')) {
            struct Uma {
                const char* chave;
                const char* texto;
            };
            // On this sheet a key maps to one fixed text without attributes, so a table is enough.
            // A key added here should also enter the list of ordemChave, or its row prints after
            // the known ones.
            static const Uma umas[] = {
                {"BOMBA", "Bomba + Motor"},
                {"BRACADEIRA", "Abraçadeira"},
                {"PRESILHA", "Presilha"},
                {"CABO", "Cabo Adicional"},
                {"EMENDA", "Emenda"},
                {"ELETRODO", "Eletrodo de Contato"},
                {"FIO PARA ELETRODO", "Fio para Eletrodo"},
                {"RELE", "Rele de Nível"},
                {"SERVICO CONJUGACAO", "Serviço de Conjugação"},
                {"SUPMONTAGEM", "Supervisão de Montagem"},
                {"DESENHOS", "Jogo de Desenhos"},
                {"TESTES E ENSAIOS", "Testes e Ensaios"},
            };
            for (const Uma& u : umas)
                if (e_(u.chave)) {
                    // The table holds plain char texts with accents, hence fromUtf8. The whole
                    // phrase goes to the translator, so "Bomba + Motor" is looked up as one text,
                    // unlike on B and D, where the two words are translated apart.
                    l << T(QString::fromUtf8(u.texto));
                    break;
                }
        }
        // A row the printed price holds is named on the page, as the simplified proposal names it,
        // also one the sheet's own lines leave out (an outlet bend, guide cables, a seal plan).
        if (l.size() == linhasAntes && contadaNoPreco(r, familiaLinha, regra)) {
            // The row may still have no printable name; an empty one is left out so that it does
            // not take up a line.
            const QString nome = nomeDoAcessorioImpresso(r, familiaLinha, regra, formato, traduz);
            if (!nome.isEmpty())
                l << nomeNaLista(nome);
        }
    }
    return e;
}

// Reads the caption and value pairs of one valve, then its weight. Rows that do not exist leave
// the matching fields empty, which is not reported as an error. legendas and valores grow
// together, as do legendasAlem and valoresAlem, so an index means the same pair in both lists.
DimensoesValvula dimensoesValvula(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                                  const QString& corpo, const std::function<QString(const QString&)>& traduz)
{
    DimensoesValvula d;
    const QString codigo = codigoCorpoValvula(corpo);
    // Both statements use these three values in this order; their conditions must keep the same
    // order of placeholders.
    const QVariantList chave{modelo, tamanho, codigo};
    // Every row is read before the next statement runs.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DIM_BOMBA_A, DIM_BOMBA_B FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND "
                                          "TAMANHO = ? AND COMPLEMENTO = ? ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("DIM_BOMBA_A")),
                           chave);
    // The pairs that fit the main table. With 18 rows, one of them an ISO row, 17 pairs remain: 15
    // go to the main lists and 2 to the further ones. The ORDER BY decides which come first.
    constexpr int kPares = 15;
    while (q.next()) {
        const QString a = q.value(0).isNull() ? QString() : q.value(0).toString();
        const QString b = q.value(1).isNull() ? QString() : q.value(1).toString();
        // A caption starting with "ISO" is the actuator standard and has its own place, so it
        // takes none of the 15 and gets no colon. If there are several, the last one read remains.
        if (a.left(3) == QLatin1String("ISO")) {
            d.normaAtuador = a;
            d.normaAtuadorValor = b;
        } else if (d.legendas.size() < kPares) {
            d.legendas << a + QLatin1Char(':');
            d.valores << b;
        } else {
            d.legendasAlem << a + QLatin1Char(':');
            d.valoresAlem << b;
        }
    }
    q.finish();
    const auto peso = db::first(db,
                                QStringLiteral("SELECT MODELO, PESO_OUTROS FROM DIM_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                                               "AND COMPLEMENTO = ?"),
                                chave);
    // MODELO is selected only for this test. Caption and value are set together, so without a
    // weight row neither is printed.
    if (peso && !db::text(*peso, QStringLiteral("MODELO")).isEmpty()) {
        const QString p = QStringLiteral("Peso");
        d.pesoLegenda = (traduz ? traduz(p) : p) + QLatin1Char(':');
        d.pesoValor = db::text(*peso, QStringLiteral("PESO_OUTROS")) + QStringLiteral(" Kg");
    }
    return d;
}

} // namespace vortiga::documentos
