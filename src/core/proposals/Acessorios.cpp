/*
 * Prices the accessory rows of a proposal line and writes them to ACESSORIO_LIN_PROPOSTA. A price
 * is read from ACESSORIOS in the column of the proposal's currency, for one row or for the marked
 * rows together, and kept as text in the record. On insert, colunasReg_Aces checks the record and
 * turns its texts into numbers, pedidoReg_Aces puts the line's key before them, and
 * Insere_Reg_Aces runs the result. Prices must therefore be looked up before the insert is built.
 */
#include "proposals/Acessorios.h"

#include "db/Sql.h"
#include "proposals/Fornecimento.h"
#include "session/Sessao.h"
#include "text/Texto.h"

#include <QHash>
#include <QSqlQuery>

#include <array>

namespace vortiga {

namespace {

// The order carries the meaning: ca(n) reads entry n - 1, so ca(10) is CA10 at index 9.
std::array<QString Reg_Aces::*, 15> atributos()
{
    return {&Reg_Aces::CA1,  &Reg_Aces::CA2,  &Reg_Aces::CA3,  &Reg_Aces::CA4,  &Reg_Aces::CA5,
            &Reg_Aces::CA6,  &Reg_Aces::CA7,  &Reg_Aces::CA8,  &Reg_Aces::CA9,  &Reg_Aces::CA10,
            &Reg_Aces::CA11, &Reg_Aces::CA12, &Reg_Aces::CA13, &Reg_Aces::CA14, &Reg_Aces::CA15};
}

// Throws when the text does not read as a finite number, with the field and the text in the
// message, so that no default slips into a row unnoticed.
double numeroObrigatorio(const QString& texto, const char* campo)
{
    const std::optional<double> v = lerNumeroFinito(texto);
    if (!v)
        throw db::DbError(QStringLiteral("O acessório não foi gravado: %1 \"%2\" não é um número.")
                              .arg(QLatin1String(campo), texto));
    return *v;
}

} // namespace

QString& Reg_Aces::ca(int n)
{
    // The caller must keep n within 1 to 15: builds with QT_NO_DEBUG drop the assertion, and 0
    // would then turn into a huge index.
    Q_ASSERT(n >= 1 && n <= 15);
    return this->*atributos()[static_cast<size_t>(n - 1)];
}

const QString& Reg_Aces::ca(int n) const
{
    Q_ASSERT(n >= 1 && n <= 15);
    return this->*atributos()[static_cast<size_t>(n - 1)];
}

ChaveLinha chaveLinhaAtual()
{
    const Sessao& s = sessao();
    return {s.Num_Proposta_Atual, s.Versao_Proposta_Atual, s.Linha_Proposta_Atual.trimmed().toInt(),
            s.Tipo_Datasheet_Atual};
}

QString colunaPreco(const QString& moeda)
{
    if (moeda == QLatin1String("US$"))
        return QStringLiteral("PRECO_UNITARIO_USS");
    if (moeda == QLatin1String("FPK"))
        return QStringLiteral("PRECO_UNITARIO_FPK");
    // Also the answer for the empty currency moedaProposta gives when the proposal is not found.
    return QStringLiteral("PRECO_UNITARIO_ACESSORIO");
}

QString moedaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    return db::scalar(db, QStringLiteral("SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                      {numero, versao})
        .toString();
}

QString nomeDoAcessorio(const QString& chave, const QString& familia)
{
    // Tested before the table, whose own "CABO" entry would otherwise give "CABO ELÉTRICO".
    if (familia.trimmed() == QLatin1String("S") && chave.trimmed() == QLatin1String("CABO"))
        return QStringLiteral("CABO ADICIONAL");
    // The texts of the scope forms where they name the item, each with its dictionary row.
    static const QHash<QString, QString> nomes{
        {QStringLiteral("BOMBA"), QStringLiteral("BOMBA")},
        {QStringLiteral("ACIONADOR"), QStringLiteral("MOTOR")},
        {QStringLiteral("MOTOR"), QStringLiteral("MOTOR")},
        {QStringLiteral("BASE"), QStringLiteral("BASE")},
        {QStringLiteral("LUVA ELASTICA"), QStringLiteral("LUVA ELÁSTICA")},
        {QStringLiteral("PROTETOR"), QStringLiteral("PROTETOR")},
        {QStringLiteral("GAXETA"), QStringLiteral("GAXETA")},
        {QStringLiteral("SELO MECANICO"), QStringLiteral("SELO MECÂNICO")},
        {QStringLiteral("PLANO SELAGEM"), QStringLiteral("PLANO DE SELAGEM")},
        {QStringLiteral("SERVICO CONJUGACAO"), QStringLiteral("SERVIÇO DE CONJUGAÇÃO")},
        {QStringLiteral("MANOMETRO"), QStringLiteral("MANÔMETRO")},
        {QStringLiteral("MANOVACUOMETRO"), QStringLiteral("MANOVACUÔMETRO")},
        {QStringLiteral("PINTURA"), QStringLiteral("PINTURA ESPECIAL")},
        {QStringLiteral("SUPMONTAGEM"), QStringLiteral("Supervisão de Montagem/Hora")},
        {QStringLiteral("KIT"), QStringLiteral("KIT")},
        {QStringLiteral("CABO"), QStringLiteral("CABO ELÉTRICO")},
        {QStringLiteral("BRACADEIRA"), QStringLiteral("ABRAÇADEIRA")},
        {QStringLiteral("PRESILHA"), QStringLiteral("PRESILHAS DE FIXAÇÃO")},
        {QStringLiteral("EMENDA"), QStringLiteral("EMENDA PARA CABO")},
        {QStringLiteral("ELETRODO"), QStringLiteral("ELETRODO DE CONTATO")},
        {QStringLiteral("FIO PARA ELETRODO"), QStringLiteral("FIO PARA ELETRODO")},
        {QStringLiteral("RELE"), QStringLiteral("RELÉ DE NÍVEL")},
        {QStringLiteral("VALVULA"), QStringLiteral("VÁLVULA")},
        {QStringLiteral("ATUADOR"), QStringLiteral("ATUADOR")},
        {QStringLiteral("CAIXA"), QStringLiteral("CAIXA BELSIVAN")},
    };
    // The match is exact after trimming: " BASE " finds "BASE", while "base" is not in the table
    // and comes back as its own name.
    return nomes.value(chave.trimmed(), chave.trimmed());
}

void Inic_Reg_Aces(Reg_Aces& r)
{
    r = Reg_Aces{};
}

void Busca_Preco(const QSqlDatabase& db, Reg_Aces& r, const QString& moeda)
{
    if (r.CODIGO_SYMIX.isEmpty()) {
        r.VALOR_UNITARIO = QStringLiteral("0");
        return;
    }
    // The column name comes from a fixed list, never from the user.
    const QVariant preco = db::scalar(
        db, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(colunaPreco(moeda)), {r.CODIGO_SYMIX});
    // A damaged price (NaN or infinity) is refused rather than priced as 0.
    db::finiteNumber(preco, QStringLiteral("ACESSORIOS"), colunaPreco(moeda), r.CODIGO_SYMIX);
    r.VALOR_UNITARIO = preco.isNull() ? QString() : preco.toString();
}

QHash<QString, QVariant> precosDoCatalogo(const QSqlDatabase& db, const QString& moeda, const QStringList& codigos)
{
    QStringList marcas;
    QVariantList valores;
    // One placeholder per distinct code keeps marcas and valores in step: "X", "", "X", "Y" gives
    // "?, ?" with the values X and Y.
    for (const QString& c : codigos)
        if (!c.isEmpty() && !valores.contains(c)) {
            marcas << QStringLiteral("?");
            valores << c;
        }
    QHash<QString, QVariant> precos;
    // With no code left, the statement would end in "IN ()", which standard SQL does not accept.
    if (valores.isEmpty())
        return precos;
    // The column name comes from a fixed list, never from the user.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_SYMIX, %1 FROM ACESSORIOS WHERE COD_SYMIX IN (%2)")
                               .arg(colunaPreco(moeda), marcas.join(QStringLiteral(", "))),
                           valores);
    // QHash::insert replaces an existing value, so the test is what lets the first row of a
    // repeated code stand.
    while (q.next())
        if (!precos.contains(q.value(0).toString()))
            precos.insert(q.value(0).toString(), q.value(1));
    return precos;
}

void Busca_Precos(const QSqlDatabase& db, std::vector<Reg_Aces>& regs, const QString& moeda)
{
    // Two passes: the codes of the marked rows are gathered for one read, then each marked row
    // takes its price. Unmarked rows keep theirs.
    QStringList codigos;
    for (const Reg_Aces& r : regs)
        if (r.precoAdiado)
            codigos << r.CODIGO_SYMIX;
    const QHash<QString, QVariant> precos = precosDoCatalogo(db, moeda, codigos);
    for (Reg_Aces& r : regs) {
        if (!r.precoAdiado)
            continue;
        r.precoAdiado = false;
        if (r.CODIGO_SYMIX.isEmpty()) {
            r.VALOR_UNITARIO = QStringLiteral("0");
            continue;
        }
        // An absent code gives an invalid QVariant, which counts as null and so ends as empty
        // text, like a null price.
        const QVariant preco = precos.value(r.CODIGO_SYMIX);
        db::finiteNumber(preco, QStringLiteral("ACESSORIOS"), colunaPreco(moeda), r.CODIGO_SYMIX);
        r.VALOR_UNITARIO = preco.isNull() ? QString() : preco.toString();
    }
}

bool semPrecoProprio(const Reg_Aces& r)
{
    return r.semPreco || propostas::foraDoFornecimento(r);
}

std::vector<std::pair<QString, QVariant>> colunasReg_Aces(const Reg_Aces& r)
{
    // Texts longer than their columns are refused here, as the server would refuse them.
    const struct {
        const QString& texto;
        const char* campo;
        int largura;
    } textos[] = {{r.ACESSORIO_PARA_BOMBA, "ACESSORIO_PARA_BOMBA", 30}, {r.DESCRICAO, "DESCRICAO", 255},
                  {r.CODIGO_SYMIX, "CODIGO_SYMIX", 20}};
    auto longo = [](const QString& campo, int largura) {
        return db::DbError(
            QStringLiteral("O acessório não foi gravado: %1 tem mais de %2 caracteres.").arg(campo).arg(largura));
    };
    // A text of exactly the column's width passes: 255 characters of DESCRICAO are accepted, 256
    // throw.
    for (const auto& t : textos)
        if (t.texto.size() > t.largura)
            throw longo(QLatin1String(t.campo), t.largura);
    for (int i = 1; i <= 15; ++i)
        if (r.ca(i).size() > 80)
            throw longo(QStringLiteral("CA%1").arg(i), 80);

    // Only the price falls back to 0 when it does not read as a number; an unreadable quantity,
    // discount or factor stops the row, because numeroObrigatorio throws.
    const double valor = lerNumeroFinito(r.VALOR_UNITARIO).value_or(0.0);
    const double quantidade = numeroObrigatorio(r.QUANTIDADE, "Quantidade");
    const double desconto = numeroObrigatorio(r.PERC_DESCONTO, "Desconto");
    const double fator = numeroObrigatorio(r.FATOR, "Fator");

    // A row without its own price gets a null QVariant of type double, so the column is stored as
    // NULL and not as 0.
    std::vector<std::pair<QString, QVariant>> c{
        {QStringLiteral("ACESSORIO_PARA_BOMBA"), db::textNotNull(r.ACESSORIO_PARA_BOMBA)},
        {QStringLiteral("DESCRICAO"), db::textNotNull(r.DESCRICAO)},
        {QStringLiteral("QUANTIDADE"), quantidade},
        {QStringLiteral("VALOR_UNITARIO"), semPrecoProprio(r) ? QVariant(QMetaType(QMetaType::Double)) : QVariant(valor)},
        {QStringLiteral("PERC_DESCONTO"), desconto},
        {QStringLiteral("FATOR"), fator},
        {QStringLiteral("CODIGO_SYMIX"), db::textNotNull(r.CODIGO_SYMIX)},
    };
    for (int i = 1; i <= 15; ++i)
        c.emplace_back(QStringLiteral("CA%1").arg(i), db::textNotNull(r.ca(i)));
    return c;
}

void Insere_Reg_Aces(const QSqlDatabase& db, const Reg_Aces& r, const ChaveLinha& chave)
{
    // The whole request is built first, so a refused text or number throws before the database is
    // touched.
    const db::Pedido p = pedidoReg_Aces(r, chave);
    db::exec(db, p.sql, p.valores);
}

db::Pedido pedidoReg_Aces(const Reg_Aces& r, const ChaveLinha& chave)
{
    QStringList colunas{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                        QStringLiteral("TIPO_DATASHEET")};
    // Values follow the order of colunas, line before version, and not the field order of
    // ChaveLinha; a swap would bind the wrong key.
    QVariantList valores{chave.numero, chave.linha, chave.versao, db::textNotNull(chave.tipoDatasheet)};
    for (const auto& [coluna, valor] : colunasReg_Aces(r)) {
        colunas << coluna;
        valores << valor;
    }
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    return {QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (%1) VALUES (%2)")
                .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores};
}

double Preco_Venda_Acessorio(double precoUnitario, double fator, double desconto, double embalagem, double frete,
                             double comissao, double encargosFinanceiros, double outros)
{
    // The rates add up before they multiply. A price of 100 with factor 1.2, discount 0.1, packing
    // 0.02, freight 0.03, commission 0.05 and no other charges gives 100 x 1.2 x 0.9 x 1.1 =
    // 118.8. The conversion to double comes last, and nothing is rounded to cents.
    long double acrescimo = 1.0L;
    acrescimo += embalagem;
    acrescimo += frete;
    acrescimo += comissao;
    acrescimo += encargosFinanceiros;
    acrescimo += outros;
    const long double preco = static_cast<long double>(precoUnitario) * fator * (1.0L - desconto) * acrescimo;
    return static_cast<double>(preco);
}

} // namespace vortiga
