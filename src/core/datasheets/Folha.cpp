/*
 * Holds what the data sheets of the five pump families share: checks of typed fields, conversion
 * between fields and columns, and the load, save and delete of a proposal line. A line is stored
 * in two rows, one in LINHA_PROPOSTA and one in the family's table. Loading returns both with a
 * text snapshot of them. grava and excluiLinha take that snapshot back, lock the rows, and refuse
 * when the stored data has moved on in a way that matters. Refusals travel as FolhaRecusada or
 * RegistroDesatualizado, both carrying the message for the user.
 */
#include "datasheets/Folha.h"

#include "db/Connection.h"
#include "db/Escrita.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Linhas.h"
#include "proposals/Mudancas.h"
#include "scope/Comum.h"
#include "session/Relogio.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace vortiga::folhas {

// The letter is stored in TIPO_DATASHEET and is also part of the family row's key, so changing one
// would leave the rows already stored under it unmatched. The empty result is reached only by a
// value outside the enum.
QString letra(Familia f)
{
    switch (f) {
    case Familia::Horizontal:
        return QStringLiteral("H");
    case Familia::Vertical:
        return QStringLiteral("V");
    case Familia::Submersivel:
        return QStringLiteral("B");
    case Familia::Submersa:
        return QStringLiteral("S");
    case Familia::Polpa:
        return QStringLiteral("L");
    }
    return {};
}

// The name is put into the SQL text itself, not bound as a value, so these must stay fixed table
// names.
QString tabela(Familia f)
{
    switch (f) {
    case Familia::Horizontal:
        return QStringLiteral("HORIZONTAL");
    case Familia::Vertical:
        return QStringLiteral("VERTICAIS");
    case Familia::Submersivel:
        return QStringLiteral("SUBMERSIVEL");
    case Familia::Submersa:
        return QStringLiteral("SUBMERSA");
    case Familia::Polpa:
        return QStringLiteral("POLPA");
    }
    return {};
}

// Names the family of the sheet that was asked for, not the one stored: opening a vertical line in
// the horizontal sheet answers that it is not Horizontal.
Mensagem mensagemOutraFamilia(Familia f)
{
    switch (f) {
    case Familia::Horizontal:
        return Mensagem("TipoDataSheet não é Horizontal.");
    case Familia::Vertical:
        return Mensagem("TipoDataSheet não é Vertical.");
    case Familia::Submersivel:
        return Mensagem("TipoDataSheet não é Submersivel.");
    case Familia::Submersa:
        return Mensagem("TipoDataSheet não é Submersa.");
    case Familia::Polpa:
        return Mensagem("TipoDataSheet não é Polpa.");
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Refusals

FolhaRecusada::FolhaRecusada(Recusa r) : db::DbError(r.mensagem), recusa_(std::move(r)) {}

// The first refusal is the one kept, so the order of these checks is the order in which the user
// hears of empty fields.
Verificacao& Verificacao::preambulo(const Preambulo& p, const CamposPreambulo& c)
{
    obrigatorio(p.numero, c.numero, Mensagem("Numero da Proposta obrigatório."));
    obrigatorio(p.versao, c.versao, Mensagem("Numero da Versão da Proposta obrigatória."));
    exige(p.linha.has_value(), Motivo::Obrigatorio, c.linha, Mensagem("Linha da Proposta obrigatória."));
    obrigatorio(p.modelo, c.modelo, Mensagem("Modelo da Bomba obrigatório."));
    obrigatorio(p.tamanho, c.tamanho, Mensagem("Tamanho da Bomba obrigatório."));
    return obrigatorio(p.qtd, c.qtd, Mensagem("Quantidade de Bombas obrigatória."));
}

// Blanks alone count as empty. A refusal already held is not replaced, which lets a sheet chain
// its checks and report a single problem.
Verificacao& Verificacao::obrigatorio(const QString& texto, const QString& campo, const Mensagem& mensagem)
{
    if (!recusa_ && texto.trimmed().isEmpty())
        recusa_ = Recusa{Motivo::Obrigatorio, mensagem, campo};
    return *this;
}

// Reads with a sign allowed, so negative numbers are values here; limits and signs per field are
// left to the checks of Verificacao.
std::optional<double> numeroDigitado(const QString& texto)
{
    return numero::le(texto, numero::Campo::comSinal()).valor;
}

// Only the address of the text is kept, so the QString must outlive the CampoNumero and must not
// be a temporary.
CampoNumero campoDaDica(const QString* texto, const char* campo, const char* rotulo, const char* dica, Especie especie)
{
    return CampoNumero{texto, campo, rotulo, campoDaDica(QString::fromLatin1(dica), especie), dica};
}

// Cuts at the first slash only: "a/b" gives "b", "a/b/c" gives "b/c", and a name without a slash
// is returned whole.
QString nomeDoCampo(const char* campo)
{
    const QString c = QString::fromUtf8(campo);
    const qsizetype barra = c.indexOf(QLatin1Char('/'));
    return barra < 0 ? c : c.mid(barra + 1);
}

// Each check decides at the moment it is called, so the exempt fields must be named before the
// checks that should pass over them.
Verificacao& Verificacao::fixos(const QStringList& campos)
{
    fixos_ << campos;
    return *this;
}

Verificacao& Verificacao::numero(const QString& texto, const QString& campo, const QString& rotulo, const numero::Campo& tipo)
{
    // A blank field passes: whether it may be blank is for obrigatorio to say.
    if (!checa(campo) || texto.trimmed().isEmpty())
        return *this;
    const numero::Leitura l = numero::le(texto, tipo);
    if (!l.lido()) {
        // Splits readable numbers that break a rule of the field (too small, too large, too many
        // decimals) from text that is no number, so the caller can tell the two refusals apart.
        const bool limite = l.motivo == numero::Motivo::Minimo || l.motivo == numero::Motivo::Maximo ||
                            l.motivo == numero::Motivo::CasasDemais;
        recusa_ = Recusa{limite ? Motivo::ForaDoLimite : Motivo::NaoNumero, numero::recusa(l, rotulo, tipo), campo};
    }
    return *this;
}

Verificacao& Verificacao::inteiro(const QString& texto, const QString& campo, const QString& rotulo)
{
    return numero(texto, campo, rotulo, numero::Campo::inteiro());
}

// With a maximum of 100, exclusivo refuses 100 itself while the inclusive form accepts it and
// refuses 100,5. Text that cannot be read gets the same message and motive as a number over the
// limit.
Verificacao& Verificacao::ateh(const QString& texto, double maximo, bool exclusivo, bool inteiroSo, const QString& campo,
                               const Mensagem& mensagem)
{
    if (!checa(campo) || texto.trimmed().isEmpty())
        return *this;
    const numero::Leitura l = numero::le(texto, inteiroSo ? numero::Campo::inteiro() : numero::Campo::comSinal());
    if (!l.lido() || !l.valor || (exclusivo ? *l.valor >= maximo : *l.valor > maximo))
        recusa_ = Recusa{Motivo::ForaDoLimite, mensagem, campo};
    return *this;
}

Verificacao& Verificacao::numeros(std::span<const CampoNumero> campos, std::span<const CampoNumero> carregados)
{
    // What the load showed and nobody changed is the stored value, whatever digits it holds: no
    // check of what may be typed there refuses it (these nor the later ones).
    for (size_t i = 0; i < campos.size() && i < carregados.size(); ++i)
        if (carregados[i].texto && campos[i].texto && carregados[i].texto->trimmed() == campos[i].texto->trimmed())
            fixos_ << QLatin1String(campos[i].campo);
    // A field that accepts inches skips the number check when its text is a size in inches, since
    // the closing inch mark would make it unreadable as a number. Every entry needs a text here,
    // as it is dereferenced without a test.
    for (const CampoNumero& c : campos)
        if (!(c.polegadas && ehPolegadas(*c.texto)))
            numero(*c.texto, QLatin1String(c.campo), QString::fromUtf8(c.rotulo), c.tipo);
    return *this;
}

Verificacao& Verificacao::larguras(std::span<const CampoTexto> campos, const Mensagem& modelo)
{
    // Measures the text after texto() has cut its trailing blanks, so blanks that are not saved do
    // not count. The message is copied for each field because filling it in changes it.
    for (const CampoTexto& c : campos)
        exige(texto(*c.texto).toString().size() <= c.largura, Motivo::ForaDoLimite, QLatin1String(c.campo),
              Mensagem(modelo).termo(QString::fromUtf8(c.rotulo)).arg(c.largura));
    return *this;
}

// The condition is worked out by the caller even when a refusal is already held, so it must not
// depend on an earlier check having passed.
Verificacao& Verificacao::exige(bool condicao, Motivo motivo, const QString& campo, const Mensagem& mensagem)
{
    if (!recusa_ && !condicao)
        recusa_ = Recusa{motivo, mensagem, campo};
    return *this;
}

// Ends the chain: the checks before it only record a refusal, and nothing stops the save until
// this call throws it.
void Verificacao::exige() const
{
    if (recusa_)
        throw FolhaRecusada(*recusa_);
}

// ---------------------------------------------------------------------------------------------
// Values

QVariant inteiroOuZero(const QString& texto)
{
    // Blank is stored as 0, while text that cannot be read gives a null integer; the two must not
    // be confused.
    if (texto.trimmed().isEmpty())
        return 0;
    // The bounds are those of a 32-bit int, so the cast below cannot overflow: 3000000000 becomes
    // null, not some other number.
    const numero::Leitura l = numero::le(texto, numero::Campo::inteiro().entre(-2147483648.0, 2147483647.0));
    if (l.valor)
        return static_cast<int>(*l.valor);
    return QVariant(QMetaType::fromType<int>());
}

// Differs from numeroOuNulo in the blank field alone: 0 here, null there. Unreadable text is null
// in both.
QVariant numero(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return 0.0;
    return numeroOuNulo(texto);
}

QVariant numeroOuNulo(const QString& texto)
{
    if (const auto v = numeroDigitado(texto))
        return *v;
    return QVariant(QMetaType::fromType<double>());
}

// Cuts trailing blanks only; leading ones are kept. larguras measures this same result, so a
// change here also changes what fits a column.
QVariant texto(const QString& t)
{
    QString r = t;
    while (!r.isEmpty() && r.back().isSpace())
        r.chop(1);
    return r;
}

QString numeroMostrado(double v)
{
    return numero::mostra(v);
}

QString mostra(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    // A text column that holds a number converts too, so "12.50" goes through the number format.
    // Text that does not convert, and infinities or NaN, are shown as stored.
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d))
        return numeroMostrado(d);
    return v.toString().trimmed();
}

// Pads with zeros up to the given decimals and does not shorten: with a decimal comma, 12,5 at
// three places becomes 12,500 and 12 at two becomes 12,00. A missing or null column gives an empty
// text.
QString comCasas(const QSqlRecord& r, const char* coluna, int casas)
{
    const int i = r.indexOf(QLatin1String(coluna));
    if (i < 0 || r.value(i).isNull())
        return {};
    bool ok = false;
    const double d = r.value(i).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return r.value(i).toString().trimmed();
    QString t = numeroMostrado(d);
    const QChar marca = numero::separadores().decimal;
    const qsizetype virgula = t.indexOf(marca);
    // Counts the decimals already shown; without a separator there are none, and the separator has
    // to be added before the zeros.
    const qsizetype tem = virgula < 0 ? 0 : t.size() - virgula - 1;
    if (tem < casas) {
        if (virgula < 0)
            t += marca;
        t += QString(casas - tem, QLatin1Char('0'));
    }
    return t;
}

// Text that is not a number comes back unchanged, so free text in a number field is not lost.
QString arredondado(const QString& guardado, int casas)
{
    const std::optional<double> d = numeroDigitado(guardado);
    if (!d)
        return guardado;
    return numero::mostra(*d, casas);
}

// Shortens the loaded texts in place, for display. The full value must be kept elsewhere by the
// caller, because lidoArredondado needs it to undo the rounding at save time.
void arredondaCarregados(const std::vector<CampoNumero>& campos)
{
    const QChar marca = numero::separadores().decimal;
    for (const CampoNumero& c : campos) {
        if (!c.texto)
            continue;
        // The fields point into values the caller owns (numeros of them), not into constants.
        QString& t = const_cast<QString&>(*c.texto);
        // A negative casasImpressas means that the field sets no count of its own, and the common
        // one applies.
        const int casas = c.casasImpressas >= 0 ? c.casasImpressas : kCasasMostradas;
        const qsizetype virgula = t.indexOf(marca);
        // Only texts with more decimals than the limit are rewritten. At two places "12,3" stays
        // exactly as it is, while "12,3456" is rounded.
        if (virgula >= 0 && t.size() - virgula - 1 > casas && numeroDigitado(t))
            t = arredondado(t, casas);
    }
}

// The way back from a rounded field. A stored "12,3456" shown as "12,35" and left alone returns
// "12,3456", so saving an untouched sheet loses no digits; a field changed to "12,4" returns
// "12,4". The decimals must be those used for display, or an untouched field would look edited.
QString lidoArredondado(const QString& campo, const QString& guardado, int casas)
{
    return campo == arredondado(guardado, casas) ? guardado : campo;
}

QString mostra(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? QString() : mostra(r.value(i));
}

// Unlike mostra, applies no number format, so a code made of digits keeps its stored spelling.
// Null and an absent column both read as empty.
QString guardado(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 || r.isNull(i) ? QString() : r.value(i).toString().trimmed();
}

QString numeroEmTexto(const QString& guardado)
{
    return escopo::numeroMostrado(db::apoio::bocalEmMilimetros(guardado));
}

bool ehPolegadas(const QString& texto)
{
    const QString t = texto.trimmed();
    // The closing mark alone is not enough: dnDoBocal must also give a positive size, otherwise
    // the text goes on to the ordinary number check.
    return t.endsWith(QLatin1Char('"')) && db::apoio::dnDoBocal(t) > 0;
}

QString textoDoNumero(const QString& campo)
{
    return escopo::numeroGuardado(campo);
}

QString unidadeViscosidade(const QString& guardada)
{
    const QString u = guardada.trimmed();
    // A line stored without a viscosity unit is taken as cst.
    return u.isEmpty() ? QStringLiteral("cst") : u;
}

Escolha escolhaGuardada(const ListaCodigos& lista, const QSqlRecord& r, const char* coluna)
{
    return Escolha::de(lista, guardado(r, coluna));
}

QVariant hoje()
{
    return relogio::hoje();
}

// ---------------------------------------------------------------------------------------------
// Proposal, versions and lines

QStringList propostasDaFolha(const QSqlDatabase& db, const Autor& autor, Familia familia)
{
    // Two families take their list from Carga_cbNum_Proposta and the others from the query below;
    // both paths meet at the sort, so the order shown is the same kind for every family.
    QStringList r;
    if (familia == Familia::Horizontal || familia == Familia::Vertical) {
        r = Carga_cbNum_Proposta(db, autor.cargo, autor.codigo);
    } else {
        // The always-true condition lets each later filter be added with AND, whether or not
        // another came before it.
        QString sql = QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE 1 = 1");
        QVariantList valores;
        if (familia == Familia::Submersa) {
            sql += QStringLiteral(" AND STATUS = ?");
            valores << QStringLiteral("RE");
        }
        // Adds the access limits of the author to the SQL and to its values together. The
        // placeholders are filled by position, so a filter must append to both in the same order.
        propostas::acrescentaAcesso(sql, valores, autor.cargo, autor.codigo);
        QSqlQuery q = db::exec(db, sql, valores);
        while (q.next())
            r << q.value(0).toString();
    }
    escopo::ordena(r);
    return r;
}

QStringList versoesDaFolha(const QSqlDatabase& db, const Autor& autor, const QString& numero)
{
    return propostas::versoesProposta(db, autor, numero);
}

// Turns the access refusal of the proposal code into the sheets' own type, so the pages handle one
// kind of refusal. The field is empty because no field is at fault.
static Recusa semAcesso(const propostas::AlteracaoRecusada& e)
{
    return Recusa{Motivo::SemAcesso, e.aviso(), QString()};
}

// Checks the right to read before looking for the row, so an author without it gets the access
// message and not word of whether the version exists.
Cabecalho leCabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    try {
        escopo::exigeLeitura(db, autor, numero, versao);
    } catch (const propostas::AlteracaoRecusada& e) {
        throw FolhaRecusada(semAcesso(e));
    }
    const auto r = db::first(db,
                             QStringLiteral("SELECT NOME_FANTASIA, NOME_PADRAO_UNITARIO, MOEDA, STATUS, QUANTIDADE_ITENS FROM "
                                            "PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {numero, versao});
    if (!r)
        throw FolhaRecusada(Recusa{Motivo::SemAcesso,
                                   Mensagem("A proposta %1 versão %2 não existe.").arg(numero).arg(versao), QString()});
    Cabecalho c;
    c.numero = numero;
    c.versao = versao;
    c.nomeFantasia = db::text(*r, QStringLiteral("NOME_FANTASIA"));
    c.padraoUnitario = db::text(*r, QStringLiteral("NOME_PADRAO_UNITARIO"));
    c.moeda = db::text(*r, QStringLiteral("MOEDA"));
    c.status = db::text(*r, QStringLiteral("STATUS"));
    const auto n = db::finiteNumber(r->value(QStringLiteral("QUANTIDADE_ITENS")), QStringLiteral("PROPOSTA"),
                                    QStringLiteral("QUANTIDADE_ITENS"), numero + QLatin1Char('/') + versao);
    // The count is stored as a number that may have a fraction: 3.7 counts 3 lines, and no value
    // counts none.
    c.quantidadeItens = n ? static_cast<int>(std::floor(*n)) : 0;
    return c;
}

std::vector<ItemLinha> linhasDaFolha(const QSqlDatabase& db, const Cabecalho& cab, Familia familia)
{
    std::map<int, QString> guardadas;
    for (const auto& [linha, tipo] : escopo::linhasComFamilia(db, cab.numero, cab.versao))
        guardadas[linha] = tipo;
    const int ultima = std::max(cab.quantidadeItens, guardadas.empty() ? 0 : guardadas.rbegin()->first);
    std::vector<ItemLinha> r;
    for (int n = 1; n <= ultima; ++n) {
        ItemLinha i;
        i.linha = n;
        const auto g = guardadas.find(n);
        i.existe = g != guardadas.end();
        if (n > cab.quantidadeItens && !i.existe)
            continue;
        i.familia = i.existe ? g->second.trimmed() : QString();
        // The submerged sheet hides lines that belong to another family. The other sheets list
        // them, and linhaDaFolha refuses them when they are opened.
        if (familia == Familia::Submersa && !i.familia.isEmpty() && i.familia != letra(familia))
            continue;
        // These two families show the letter after the number, as in "3 _ B". numeroDoItem reads
        // such a text back, so the number must stay first and be followed by a blank.
        if (familia == Familia::Submersivel || familia == Familia::Polpa)
            i.texto = QStringLiteral("%1 _ %2").arg(n).arg(i.familia);
        else
            i.texto = QString::number(n);
        r.push_back(i);
    }
    return r;
}

// Takes what stands before the first blank: "3 _ B" and "3" both give 3. Zero, negatives and text
// that is no number give nothing.
std::optional<int> numeroDoItem(const QString& texto)
{
    const QString t = texto.trimmed();
    const QString cabeca = t.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const int n = cabeca.toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

QString versaoDaSessao(const QStringList& versoes, const QString& atual)
{
    // Keeps the session's version when this proposal has it; otherwise the first in the list is
    // chosen, or an empty text when the list is empty.
    if (versoes.contains(atual))
        return atual;
    return versoes.isEmpty() ? QString() : versoes.first();
}

// Picks a line again only when it is stored and has this sheet's letter, so a free number or a
// line of another family is not opened by itself.
std::optional<ItemLinha> linhaDaSessao(const std::vector<ItemLinha>& itens, const QString& linha, Familia familia)
{
    const std::optional<int> n = numeroDoItem(linha);
    if (!n)
        return std::nullopt;
    for (const ItemLinha& i : itens)
        if (i.linha == *n && i.existe && i.familia == letra(familia))
            return i;
    return std::nullopt;
}

Unidades unidadesDoPadrao(const QSqlDatabase& db, const QString& padrao)
{
    // Starts from the default units and replaces them piece by piece, so a blank or unknown
    // standard, or one with a blank unit name, leaves the defaults standing.
    Unidades u;
    if (padrao.trimmed().isEmpty())
        return u;
    const auto p = Carga_Padrao_Unitario(db, padrao);
    if (!p)
        return u;
    auto poe = [](QString& alvo, const QString& v) {
        if (!v.trimmed().isEmpty())
            alvo = v.trimmed();
    };
    poe(u.q, p->Q_ORIGEM);
    poe(u.h, p->H_ORIGEM);
    poe(u.pr, p->PR_ORIGEM);
    poe(u.p, p->P_ORIGEM);
    // A standard without a factor keeps the base unit.
    u.fatorQ = p->fatores.Q_Fator > 0 ? p->fatores.Q_Fator : 1.0;
    u.fatorH = p->fatores.H_Fator > 0 ? p->fatores.H_Fator : 1.0;
    u.fatorPR = p->fatores.PR_Fator > 0 ? p->fatores.PR_Fator : 1.0;
    return u;
}

// The correction factors a line typed by hand always gets (1).
static const QStringList& colunasFatores()
{
    static const QStringList c{QStringLiteral("FQ"),  QStringLiteral("FR"),  QStringLiteral("FH1"),
                               QStringLiteral("FH2"), QStringLiteral("FH3"), QStringLiteral("FH4")};
    return c;
}

// Appends to the row the six factors as 1 and then the flow and head in base units. The caller
// must not have put these columns in already, or they would appear twice.
void acrescentaFatores(Colunas& linha, const QString& vazao, const QString& altura, const Unidades& u)
{
    for (const QString& fator : colunasFatores())
        linha.emplace_back(fator, 1.0);
    auto base = [](const QString& t, double f) {
        // A blank field is already 0 here and converts to a number; one that cannot be read stays
        // null instead of turning into 0.
        const QVariant n = numero(t);
        return n.isNull() ? n : QVariant(paraBase(n.toDouble(), f));
    };
    linha.emplace_back(QStringLiteral("QC"), base(vazao, u.fatorQ));
    linha.emplace_back(QStringLiteral("HC"), base(altura, u.fatorH));
}

QStringList padroesUnitarios(const QSqlDatabase& db)
{
    QStringList r = nomesDosPadroes(db);
    escopo::ordena(r);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Load

static const QString kChave = QStringLiteral("NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

// The values follow the order of the placeholders in kChave; change one and the other must change
// with it.
static QVariantList valoresChave(const ChaveLinha& c)
{
    return {c.numero, c.versao, c.linha};
}

// The line row (nothing when new) after the kind checks; with `trava` locked on the server until the
// transaction ends.
static std::optional<QSqlRecord> linhaDaFolha(const QSqlDatabase& db, const ChaveLinha& chave, Familia familia,
                                              bool trava = false)
{
    const db::Pedido p =
        db::pedidoRetrato(db, QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE ") + kChave, valoresChave(chave), trava);
    const auto r = db::first(db, p.sql, p.valores);
    if (!r)
        return std::nullopt;
    // Tested before the family, so a line that was not made in this program gets that message
    // whatever its letter.
    if (db::text(*r, QStringLiteral("TIPO_SELECAO")).trimmed() == QLatin1String("F"))
        throw FolhaRecusada(Recusa{Motivo::ForaDoVortiga, Mensagem("Este item não foi feito no Vortiga."), QString()});
    const QString tipo = db::text(*r, QStringLiteral("TIPO_DATASHEET")).trimmed();
    // A line with a blank letter is accepted by any sheet; saving it then writes the letter of
    // that sheet.
    if (!tipo.isEmpty() && tipo != letra(familia))
        throw FolhaRecusada(Recusa{Motivo::OutraFamilia, mensagemOutraFamilia(familia), QString()});
    return r;
}

// The family row of the line, when stored; with `trava` locked on the server until the transaction ends.
static std::optional<QSqlRecord> familiaDaFolha(const QSqlDatabase& db, const ChaveLinha& chave, Familia familia,
                                                bool trava = false)
{
    // The table name is filled in before the key conditions are joined on, and the letter is the
    // fourth value, matching the placeholder added last.
    const db::Pedido p = db::pedidoRetrato(db,
                                           QStringLiteral("SELECT * FROM %1 WHERE ").arg(tabela(familia)) + kChave +
                                               QStringLiteral(" AND TIPO_DATASHEET = ?"),
                                           {chave.numero, chave.versao, chave.linha, letra(familia)}, trava);
    return db::first(db, p.sql, p.valores);
}

// Builds the snapshot that a later save is checked against. A table with no entry means that its
// row did not exist at the reading, which is how confereLida tells an added row from a changed
// one.
static LeituraDaLinha leituraDe(const ChaveLinha& chave, Familia familia, const std::optional<QSqlRecord>& linha,
                                const std::optional<QSqlRecord>& familiaRow)
{
    LeituraDaLinha l{ChaveLinha{chave.numero, chave.versao, chave.linha, letra(familia)}, {}};
    if (linha)
        l.linhas[QStringLiteral("LINHA_PROPOSTA")] = db::textoDoRegistro(*linha);
    if (familiaRow)
        l.linhas[tabela(familia)] = db::textoDoRegistro(*familiaRow);
    return l;
}

LinhaLida leLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, Familia familia)
{
    try {
        escopo::exigeLeitura(db, autor, chave.numero, chave.versao);
    } catch (const propostas::AlteracaoRecusada& e) {
        throw FolhaRecusada(semAcesso(e));
    }
    LinhaLida l;
    if (const auto r = linhaDaFolha(db, chave, familia)) {
        l.estado = EstadoLinha::Existente;
        l.linha = *r;
    }
    // Read even when the line is new, so a family row left without its line still enters the
    // snapshot.
    l.familia = familiaDaFolha(db, chave, familia);
    // Made from the same records that fill the page, not from a second query, so the later check
    // compares with exactly what the user was shown.
    l.lida = leituraDe(chave, familia, l.estado == EstadoLinha::Existente ? std::optional<QSqlRecord>(l.linha) : std::nullopt,
                       l.familia);
    return l;
}

// Reads both rows without the access and family checks of leLinha and without locks. grava calls
// it inside its transaction, where it sees the rows just written.
LeituraDaLinha leLeitura(const QSqlDatabase& db, const ChaveLinha& chave, Familia familia)
{
    const auto linha = db::first(db, QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE ") + kChave, valoresChave(chave));
    return leituraDe(chave, familia, linha, familiaDaFolha(db, chave, familia));
}

LeituraDaLinha leituraDaEscolha(const QSqlDatabase& db, const QString& numero, const QString& versao,
                                std::optional<int> linha, Familia familia)
{
    // An incomplete choice gives an empty reading, whose key matches no line, so a save or delete
    // made with it is refused.
    if (!linha || *linha <= 0 || numero.trimmed().isEmpty() || versao.trimmed().isEmpty())
        return {};
    try {
        // The key is stored trimmed, while grava and excluiLinha compare it exactly, so the key
        // they are given must be trimmed too.
        return leLeitura(db, ChaveLinha{numero.trimmed(), versao.trimmed(), *linha, letra(familia)}, familia);
    } catch (const db::DbError&) {
        // The pages are cleared all the same; their save asks for the line to be chosen again.
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Save and delete

std::vector<CampoRotulado> rotulados(const std::vector<CampoNumero>& numeros, std::span<const CampoTexto> textos)
{
    std::vector<CampoRotulado> r;
    for (const CampoNumero& c : numeros)
        r.push_back(CampoRotulado{c.texto, c.rotulo});
    for (const CampoTexto& c : textos)
        r.push_back(CampoRotulado{c.texto, c.rotulo});
    return r;
}

// Has to run inside the transaction of the save or delete, before their first write.
static void exigeAlteracao(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave)
{
    try {
        propostas::exigeAlteracao(db, autor, chave.numero, chave.versao);
    } catch (const propostas::AlteracaoRecusada& e) {
        throw FolhaRecusada(semAcesso(e));
    }
}

// Adds the line and the step under way to a database error, so the user learns which part of the
// save failed as well as the cause.
static db::DbError falha(const ChaveLinha& c, const QString& passo, const db::DbError& e)
{
    return e.noPasso(Mensagem("A linha %1 da proposta %2 versão %3 não foi gravada (%4): %5")
                         .arg(c.linha)
                         .arg(c.numero)
                         .arg(c.versao)
                         .arg(passo));
}

// A new row: its key columns, then the others.
static void insere(const QSqlDatabase& db, const QString& tabela, const Colunas& a, const Colunas& b)
{
    Colunas linha = a;
    linha.insert(linha.end(), b.begin(), b.end());
    db::insereLinha(db, tabela, linha);
}

// Keeps, beside the new values, the rows that the values as loaded would have given. grava hands
// both to colunasMudadas to find what the user changed. When the loaded values are themselves
// refused, no such rows are set.
void Gravacao::comCarregada(const std::function<Gravacao()>& carregada)
{
    std::optional<Gravacao> antes;
    try {
        antes = carregada();
    } catch (const FolhaRecusada&) {
        return;
    }
    // Loaded values of another line or family say nothing about this one. Copying to a new line
    // number, for example, must not compare with the source line.
    if (antes->chave.numero != chave.numero || antes->chave.versao != chave.versao || antes->chave.linha != chave.linha ||
        antes->familia != familia)
        return;
    linhaCarregada = antes->linha;
    familiaCarregada = antes->familiaRow;
}

namespace {

// Asks whether the sheet's row carries the line's date at all; for a stored line grava then
// decides on its own whether today's date is written.
bool temDataLinha(const Colunas& cs)
{
    return std::any_of(cs.begin(), cs.end(),
                       [](const std::pair<QString, QVariant>& c) { return c.first == propostas::kDataLinha; });
}

// The refusal of a save whose reading another save overtook: nothing is written.
db::RegistroDesatualizado desatualizada(db::Mudanca m, const Mensagem& oQue)
{
    return db::RegistroDesatualizado(m, Mensagem("Nada foi gravado: %1 depois que esta folha leu a linha. Escolha a "
                                                 "linha de novo para ver o que está gravado.")
                                            .parte(db::mudancaDaLinha(m, oQue)));
}

// Compares a row of the line, as stored now (read locked), with the sheet's reading: deleted or added
// since refuses; so does a column the save writes (`escritas`) whose stored value another save
// changed since the reading, unless it already holds what this save writes. The columns the save
// sets itself (`proprias`) are no user's change and are not compared.
void confereLida(const LeituraDaLinha& lida, const QString& tabela, const std::optional<QSqlRecord>& agora,
                 const Colunas& escritas, const QStringList& proprias, const Mensagem& nomeDaLinha, const ChaveLinha& c,
                 const std::function<QString(const QString&)>& rotulo)
{
    const auto lidaLinha = lida.linhas.find(tabela);
    const bool lidaExiste = lidaLinha != lida.linhas.end();
    // Existence is settled before any column: a row read but now gone was deleted, one not read
    // but now there was added. When it is absent on both sides there is nothing left to compare.
    if (lidaExiste && !agora)
        throw desatualizada(db::Mudanca::Excluida, nomeDaLinha);
    if (!lidaExiste && agora)
        throw desatualizada(db::Mudanca::Incluida, nomeDaLinha);
    if (!agora)
        return;
    const QString textoAgora = db::textoDoRegistro(*agora);
    for (const auto& [coluna, valor] : escritas) {
        if (coluna == propostas::kDataLinha || proprias.contains(coluna, Qt::CaseInsensitive))
            continue;
        const QString nome = coluna.toUpper();
        // Example: the sheet read 30 and another save stored 35. Writing 32 is refused; writing 35
        // passes the next test, as nothing would be lost. If this save does not write the column,
        // it is not in the list and the other user's 35 stays.
        if (db::valorRetratado(lidaLinha->second, nome) == db::valorRetratado(textoAgora, nome))
            continue;
        if (propostas::mesmoGuardado(agora->value(coluna), valor))
            continue;
        // The field as the sheet labels it; the column for one no field of its tables fills.
        const QString legenda = rotulo ? rotulo(nome) : QString();
        Mensagem campo("o campo \"%1\" da linha %2 da proposta %3 versão %4");
        if (legenda.isEmpty())
            campo.arg(nome);
        else
            campo.termo(legenda);
        throw desatualizada(db::Mudanca::Alterada, campo.arg(c.linha)
                                                       .arg(c.numero)
                                                       .arg(c.versao));
    }
}

} // namespace

// The order matters: lock and check the line, update the proposal, lock the family row, compare
// both rows with the reading, write the line, the totals and the family row, read everything
// again, commit. Any exception on the way leaves the transaction uncommitted, so the earlier
// writes do not stand. The returned reading must replace the caller's, or its next save would be
// refused over its own changes.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Gravacao& dada, const LeituraDaLinha& lida)
{
    Gravacao g = dada;
    propostas::escreveDensidade(g.linha);
    // The loaded row goes through the same rewriting as the new one; otherwise the rewriting
    // itself would show up as a change by the user.
    if (g.linhaCarregada)
        propostas::escreveDensidade(*g.linhaCarregada);
    const ChaveLinha& c = g.chave;
    const QString f = letra(g.familia);
    db::Transaction t(db);
    exigeAlteracao(db, autor, c);
    // The line's rows, locked until the save ends, compared with the sheet's reading before a write.
    const std::optional<QSqlRecord> guardada = linhaDaFolha(db, c, g.familia, true);
    const bool existe = guardada.has_value();
    const Mensagem nomeDaLinha = Mensagem("a linha %1 da proposta %2 versão %3").arg(c.linha).arg(c.numero).arg(c.versao);
    // A reading of another line, or an empty one, cannot vouch for this line, so the save stops
    // here even if the stored data never changed.
    if (lida.chave.numero != c.numero || lida.chave.versao != c.versao || lida.chave.linha != c.linha ||
        lida.chave.tipoDatasheet != f)
        throw desatualizada(existe ? db::Mudanca::Alterada : db::Mudanca::Excluida, nomeDaLinha);
    // The sheet's own check runs with the line locked and before the first write. It stands
    // outside the try, so its exceptions keep their own message.
    if (g.confere)
        g.confere(db);
    // Names the step for the error message and must be set before each group of statements, or a
    // failure would be blamed on the one before.
    QString passo = QStringLiteral("PROPOSTA");
    try {
        // Written before the rows are compared with the reading, so a refusal further down relies
        // on the transaction not being committed.
        db::atualizaLinhas(db, QStringLiteral("PROPOSTA"), g.proposta, QStringLiteral("NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                 {c.numero, c.versao});
        const QString tab = tabela(g.familia);
        const QString ondeFamilia = kChave + QStringLiteral(" AND TIPO_DATASHEET = ?");
        const QVariantList chaveFamilia{c.numero, c.versao, c.linha, f};
        passo = tab;
        const std::optional<QSqlRecord> familiaGuardada = familiaDaFolha(db, c, g.familia, true);
        const bool familiaExiste = familiaGuardada.has_value();
        // What every sheet's save sets itself, whatever the sheet shows: the family letter and the
        // correction factors of a line typed by hand.
        const QStringList proprias = QStringList{QStringLiteral("TIPO_DATASHEET")} + colunasFatores();
        // A stored row gets only the changed columns, which leaves alone what others saved in the
        // rest; a new row needs them all.
        const Colunas familiaMudada =
            familiaExiste ? propostas::colunasMudadas(g.familiaRow, g.familiaCarregada, *familiaGuardada, proprias)
                          : g.familiaRow;
        // Stays empty for a new line, whose columns are inserted whole further down.
        Colunas cs;
        if (existe) {
            Colunas linha = g.linha;
            // Added to the comparison so that a stored line with a blank letter receives this
            // sheet's letter.
            linha.emplace_back(QStringLiteral("TIPO_DATASHEET"), f);
            cs = propostas::colunasMudadas(linha, g.linhaCarregada, *guardada, proprias);
        }
        // Both comparisons come before the line, the totals and the family row are written, and
        // they look only at columns that this save would write.
        confereLida(lida, QStringLiteral("LINHA_PROPOSTA"), guardada, cs, proprias, nomeDaLinha, c, g.rotulo);
        confereLida(lida, tab, familiaGuardada, familiaMudada, proprias,
                    Mensagem("os dados técnicos da linha %1 da proposta %2 versão %3").arg(c.linha).arg(c.numero).arg(c.versao),
                    c, g.rotulo);
        passo = QStringLiteral("LINHA_PROPOSTA");
        if (existe) {
            // The line's date says when it was last changed: not by a save that changes nothing.
            const bool mudou = !cs.empty() || !familiaMudada.empty() || !familiaExiste;
            if (temDataLinha(g.linha) && propostas::dataDaLinhaMuda(f, mudou))
                cs.emplace_back(propostas::kDataLinha, hoje());
            db::atualizaLinhas(db, QStringLiteral("LINHA_PROPOSTA"), cs, kChave, valoresChave(c));
        } else {
            // linhaSoNova holds columns that are given once, at creation; later saves of the line
            // do not write them.
            Colunas chave{{QStringLiteral("NUM_PROPOSTA"), c.numero},
                          {QStringLiteral("VERSAO_PROPOSTA"), c.versao},
                          {QStringLiteral("LINHA_PROPOSTA"), c.linha},
                          {QStringLiteral("TIPO_SELECAO"), QStringLiteral("M")},
                          {QStringLiteral("TIPO_DATASHEET"), f}};
            chave.insert(chave.end(), g.linhaSoNova.begin(), g.linhaSoNova.end());
            insere(db, QStringLiteral("LINHA_PROPOSTA"), chave, g.linha);
        }
        passo = QStringLiteral("totais da proposta");
        // Runs after the line is written so that the totals include it, and in the same
        // transaction, so line and totals are kept or dropped together.
        Atualiza_Totais(db, c.numero, c.versao);
        passo = tab;
        if (familiaExiste) {
            db::atualizaLinhas(db, tab, familiaMudada, ondeFamilia, chaveFamilia);
        } else {
            Colunas chave{{QStringLiteral("NUM_PROPOSTA"), c.numero},
                          {QStringLiteral("VERSAO_PROPOSTA"), c.versao},
                          {QStringLiteral("LINHA_PROPOSTA"), c.linha},
                          {QStringLiteral("TIPO_DATASHEET"), f}};
            chave.insert(chave.end(), g.familiaSoNova.begin(), g.familiaSoNova.end());
            insere(db, tab, chave, g.familiaRow);
        }
    } catch (const FolhaRecusada&) {
        // These refusals already carry the message meant for the user and pass unchanged.
        // FolhaRecusada derives from DbError, so it must be caught before the general handler,
        // which would wrap it as a failed step.
        throw;
    } catch (const StatusDesatualizado&) {
        throw;
    } catch (const db::RegistroDesatualizado&) {
        throw;
    } catch (const db::DbError& e) {
        throw falha(c, passo, e);
    }
    // What the sheet keeps for its next save: the rows as this save left them, read before the end.
    LeituraDaLinha agora = leLeitura(db, c, g.familia);
    t.commit();
    return agora;
}

// Follows the pattern of grava: lock, compare, then act and commit. linhaDaFolha also refuses here
// a line of another family or one made outside this program.
void excluiLinha(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, Familia familia,
                 const LeituraDaLinha& lida)
{
    db::Transaction t(db);
    exigeAlteracao(db, autor, chave);
    // The line's rows, locked until the delete ends, as the sheet read them: else nothing is deleted.
    const std::optional<QSqlRecord> linha = linhaDaFolha(db, chave, familia, true);
    const LeituraDaLinha agora = leituraDe(chave, familia, linha, familiaDaFolha(db, chave, familia, true));
    const Mensagem nome = Mensagem("a linha %1 da proposta %2 versão %3").arg(chave.linha).arg(chave.numero).arg(chave.versao);
    if (lida.chave.numero != chave.numero || lida.chave.versao != chave.versao || lida.chave.linha != chave.linha ||
        lida.chave.tipoDatasheet != letra(familia))
        throw desatualizada(linha ? db::Mudanca::Alterada : db::Mudanca::Excluida, nome);
    // Compares the two whole snapshots, not just some columns as a save does, because a delete
    // discards everything: a change to a field this sheet never shows also stops it.
    if (const auto d = db::diferenca(lida.linhas, agora.linhas))
        throw desatualizada(d->mudanca, nome);
    Exclui_Linha_Proposta(db, chave.numero, chave.versao, chave.linha);
    t.commit();
}

} // namespace vortiga::folhas
