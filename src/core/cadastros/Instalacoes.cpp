/*
 * Reads and updates the rows of INSTALACAO, found by NOME_FANTASIA, and supplies the choices and
 * number rule that go with their fields. A form reads through leInstalacaoLida, which gives the
 * decoded fields together with the row as read. gravaInstalacao takes both back: it trims and
 * checks the fields first, and only then opens a transaction, compares the stored row with that
 * reading and updates it. A refusal of the typed values comes back as a result whose mensagem()
 * gives the sentence to show.
 */
#include "cadastros/Instalacoes.h"

#include "cadastros/Campos.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Instalacao.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace vortiga::cadastros {

namespace {

QString t(const QSqlRecord& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna));
}

// Compares the UTF-8 bytes, so the order depends on no locale: "Z" (5A) comes before "a" (61), and
// "É" (C3 89) after both.
bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

// The row a form reads, whole: the save compares it with the row stored then.
const QStringList kChaveInstalacao{QStringLiteral("NOME_FANTASIA")};

// The reading and the save both build their query here, so the comparison in gravaInstalacao is
// made on the same statement and key. With SELECT * a column the form does not show is part of the
// row too.
db::Pedido pedidoInstalacao(const QString& nome)
{
    return {QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?"), {nome}};
}

// Declared ahead because the readers below call it. The definition further down sits in a second
// unnamed namespace, which within one source file is the same namespace as this one.
RegistroInstalacao instalacaoDoRegistro(const QSqlRecord& rec, const QString& nome);

} // namespace

QStringList nomesInstalacoes(const QSqlDatabase& db)
{
    QStringList nomes;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME_FANTASIA FROM INSTALACAO"));
    while (q.next())
        nomes << q.value(0).toString();
    // Sorted here and not by ORDER BY, so the database's collation has no say in the order.
    std::sort(nomes.begin(), nomes.end(), menorBytes);
    return nomes;
}

std::optional<RegistroInstalacao> leInstalacao(const QSqlDatabase& db, const QString& nome)
{
    const db::Pedido p = pedidoInstalacao(nome);
    const auto r = db::first(db, p.sql, p.valores);
    if (!r)
        return std::nullopt;
    return instalacaoDoRegistro(*r, nome);
}

// The callback fills l.instalacao from the same record that leRegistro keeps for the later
// comparison, so the fields shown and the row compared come from one query. If the callback is not
// called, l.instalacao stays without a value.
InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const QString& nome)
{
    InstalacaoLida l;
    l.lido = db::leRegistro(db, pedidoInstalacao(nome), kChaveInstalacao, [&](const QSqlRecord& r) { l.instalacao = instalacaoDoRegistro(r, nome); });
    return l;
}

// Carries the same query and key as a real reading, but no values read.
db::RegistroLido instalacaoNaoLida(const QString& nome)
{
    return {pedidoInstalacao(nome), kChaveInstalacao, {}};
}

namespace {

// UF, MOEDA_PADRAO and TIPO_PRECO are trimmed so that they equal the entries of estados() and
// tiposPreco(), which are trimmed as well; padded text would not be found in those lists.
RegistroInstalacao instalacaoDoRegistro(const QSqlRecord& r, const QString& nome)
{
    RegistroInstalacao i;
    i.nomeFantasia = t(r, "NOME_FANTASIA");
    i.razaoSocial = t(r, "RAZAO_SOCIAL");
    i.endereco1 = t(r, "ENDERECO1");
    i.endereco2 = t(r, "ENDERECO2");
    i.cep = t(r, "CEP");
    i.municipio = t(r, "MUNICIPIO");
    i.uf = t(r, "UF").trimmed();
    i.pais = t(r, "PAIS");
    i.fone = t(r, "FONE");
    i.fax = t(r, "FAX");
    i.homePage = t(r, "HOME_PAGE");
    i.email = t(r, "EMAIL");
    const int idioma = r.value(QStringLiteral("IDIOMA")).toInt();
    // Languages run from 0 to 2. A stored 7 or -1 reads as 0, and so does NULL, since toInt()
    // gives 0 for it.
    i.idioma = idioma >= 0 && idioma <= 2 ? idioma : 0;
    i.moedaPadrao = t(r, "MOEDA_PADRAO").trimmed();
    i.padraoUnitario = t(r, "PADRAO_UNITARIO");
    i.tipoPreco = t(r, "TIPO_PRECO").trimmed();
    const QVariant fator = r.value(QStringLiteral("FATOR"));
    // A NULL factor, or one that finiteNumber or deDouble gives no value for, leaves i.fator unset
    // instead of showing a 0 that nobody stored.
    if (!fator.isNull()) {
        const std::optional<double> v = db::finiteNumber(fator, QStringLiteral("INSTALACAO"), QStringLiteral("FATOR"), nome);
        const std::optional<Decimal> d = v ? Decimal::deDouble(*v) : std::nullopt;
        if (d)
            i.fator = numero::mostra(*d, -1);
    }
    i.pastaRtf = t(r, "PASTA_RTF");
    i.pastaRtfEst = t(r, "PASTA_RTF_EST");
    i.rodapeCarta = t(r, "RODAPE_CARTA");
    return i;
}

} // namespace

QStringList estados(const QSqlDatabase& db)
{
    QStringList ufs;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT UF FROM ESTADO"));
    while (q.next())
        ufs << q.value(0).toString().trimmed();
    std::sort(ufs.begin(), ufs.end(), menorBytes);
    return ufs;
}

// The installation's own currency comes first, then "US$" and "FPK" unless it is one of them: "R$"
// gives R$, US$, FPK, while "US$" gives US$, FPK. A blank currency gives an empty list.
QStringList tiposPreco(const QString& moeda)
{
    const QString m = moeda.trimmed();
    if (m.isEmpty())
        return {};
    QStringList tipos{m};
    for (const QString& outro : {QStringLiteral("US$"), QStringLiteral("FPK")})
        if (!tipos.contains(outro))
            tipos << outro;
    return tipos;
}

// The one rule for the factor: leFator applies it, and gravaInstalacao uses it again to word the
// refusal, so the check and the message agree. The upper limit is the largest number with three
// digits before the decimal mark and six after it.
numero::Campo campoFator()
{
    // The six decimals a factor keeps (Decimal): a seventh would be dropped, so it is refused by name.
    return numero::Campo::decimal(Decimal::kCasas).exigido().entre(0, 999.999999);
}

// Drops the reason for a refusal; a caller that needs it has to read the text again with
// numero::le, as gravaInstalacao does.
std::optional<Decimal> leFator(const QString& texto)
{
    const numero::Leitura l = numero::le(texto, campoFator());
    if (!l.valor)
        return std::nullopt;
    return l.decimal;
}

namespace {

// The caption the register shows beside a required field.
QString legendaObrigatoria(CampoInstalacao c)
{
    switch (c) {
    case CampoInstalacao::NomeFantasia: return QStringLiteral("Nome Fantasia");
    case CampoInstalacao::RazaoSocial: return QStringLiteral("Razão social");
    case CampoInstalacao::Rodape: return QStringLiteral("Rodapé da carta");
    case CampoInstalacao::MoedaPadrao: return QStringLiteral("Símbolo monetário");
    case CampoInstalacao::TipoPreco: return QStringLiteral("Tipo de Preço");
    case CampoInstalacao::Fator: return QStringLiteral("Fator de preço");
    // Leaves the switch for the return below, which also covers a value outside the enumeration.
    case CampoInstalacao::PadraoUnitario: break;
    }
    return QStringLiteral("Padrão unitário");
}

} // namespace

Mensagem ResultadoInstalacao::mensagem() const
{
    switch (situacao) {
    case Situacao::Gravada:
        return {};
    case Situacao::CampoVazio:
        return mensagemObrigatorio(legendaObrigatoria(campo.value_or(CampoInstalacao::NomeFantasia)));
    case Situacao::FatorInvalido:
        // An empty recusa means the factor was above the maximum; gravaInstalacao fills it for the
        // other reasons.
        return recusa.vazia() ? Mensagem("O fator de preço deve ser um número de até três dígitos antes da vírgula.")
                              : recusa;
    case Situacao::TextoLongo:
        return mensagemLargura(legenda, largura);
    case Situacao::Inexistente:
        break;
    }
    return Mensagem("A instalação não está mais cadastrada.");
}

// The first check that fails returns at once, before the transaction opens. NOME_FANTASIA only
// selects the row and is not among the columns set, so an installation cannot be renamed here.
ResultadoInstalacao gravaInstalacao(const QSqlDatabase& db, const RegistroInstalacao& entrada, const db::RegistroLido& lido)
{
    RegistroInstalacao r = entrada;
    // The letter footer is left out: its spaces and line breaks at either end are stored as typed.
    // The required-field test below trims a temporary copy, so a footer of blanks alone is still
    // refused.
    for (QString* s : {&r.nomeFantasia, &r.razaoSocial, &r.endereco1, &r.endereco2, &r.cep, &r.municipio, &r.uf,
                       &r.pais, &r.fone, &r.fax, &r.homePage, &r.email, &r.moedaPadrao, &r.padraoUnitario,
                       &r.tipoPreco, &r.fator, &r.pastaRtf, &r.pastaRtfEst})
        *s = s->trimmed();

    ResultadoInstalacao res;
    // The order here decides which field is reported when several are empty: with both the company
    // name and the factor blank, "Razão social" is named.
    const std::pair<const QString*, CampoInstalacao> obrigatorios[] = {
        {&r.nomeFantasia, CampoInstalacao::NomeFantasia}, {&r.razaoSocial, CampoInstalacao::RazaoSocial},
        {&r.rodapeCarta, CampoInstalacao::Rodape},        {&r.moedaPadrao, CampoInstalacao::MoedaPadrao},
        {&r.tipoPreco, CampoInstalacao::TipoPreco},       {&r.fator, CampoInstalacao::Fator},
        {&r.padraoUnitario, CampoInstalacao::PadraoUnitario}};
    for (const auto& [valor, campo] : obrigatorios)
        if (valor->trimmed().isEmpty()) {
            res.situacao = ResultadoInstalacao::Situacao::CampoVazio;
            res.campo = campo;
            return res;
        }
    const std::optional<Decimal> fator = leFator(r.fator);
    if (!fator) {
        res.situacao = ResultadoInstalacao::Situacao::FatorInvalido;
        res.campo = CampoInstalacao::Fator;
        // Beyond three digits before the decimal mark the register's own sentence says it.
        const numero::Leitura l = numero::le(r.fator, campoFator());
        // "1234" passes the maximum, so recusa stays empty and mensagem() falls back on its fixed
        // sentence about three digits.
        if (l.motivo != numero::Motivo::Maximo)
            res.recusa = numero::recusa(l, QStringLiteral("Fator de preço"), campoFator());
        return res;
    }
    // Measured on the trimmed values, the ones that will be written, so blanks at the ends do not
    // count against the width.
    if (const auto longo = passaDaColuna<const char*>(db, QStringLiteral("INSTALACAO"),
                                                      {{r.razaoSocial, "RAZAO_SOCIAL", "Razão social"},
                                                       {r.endereco1, "ENDERECO1", "Endereço"},
                                                       {r.endereco2, "ENDERECO2", "Complemento"},
                                                       {r.cep, "CEP", "CEP"},
                                                       {r.municipio, "MUNICIPIO", "Município"},
                                                       {r.uf, "UF", "Estado"},
                                                       {r.pais, "PAIS", "País"},
                                                       {r.fone, "FONE", "Fone"},
                                                       {r.fax, "FAX", "Fax"},
                                                       {r.homePage, "HOME_PAGE", "Home Page"},
                                                       {r.email, "EMAIL", "e-mail"},
                                                       {r.moedaPadrao, "MOEDA_PADRAO", "Símbolo monetário"},
                                                       {r.padraoUnitario, "PADRAO_UNITARIO", "Padrão unitário"},
                                                       {r.tipoPreco, "TIPO_PRECO", "Tipo de Preço"},
                                                       {r.pastaRtf, "PASTA_RTF", "Pasta dos padrões de documentos servidor"},
                                                       {r.pastaRtfEst, "PASTA_RTF_EST", "Buscar padrões de documentos no drive"}})) {
        res.situacao = ResultadoInstalacao::Situacao::TextoLongo;
        res.legenda = QString::fromUtf8(longo->campo);
        res.largura = longo->largura;
        return res;
    }

    const int idioma = r.idioma >= 0 && r.idioma <= 2 ? r.idioma : 0;
    // Opened before the comparison, so that the comparison and the UPDATE belong to the same
    // transaction.
    db::Transaction tr(db);
    // The row as the form read it, or nothing is written: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoInstalacao(r.nomeFantasia), Mensagem("a instalação \"%1\"").arg(r.nomeFantasia));
    // The values are bound by position: 19 columns in the order of the SET list, then the name for
    // the WHERE. A column added to one list must be added at the same place in the other.
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("UPDATE INSTALACAO SET RAZAO_SOCIAL = ?, ENDERECO1 = ?, ENDERECO2 = ?, CEP = ?, MUNICIPIO = ?, "
                       "UF = ?, PAIS = ?, FONE = ?, FAX = ?, HOME_PAGE = ?, EMAIL = ?, IDIOMA = ?, MOEDA_PADRAO = ?, "
                       "PADRAO_UNITARIO = ?, TIPO_PRECO = ?, FATOR = ?, PASTA_RTF = ?, PASTA_RTF_EST = ?, "
                       "RODAPE_CARTA = ? WHERE NOME_FANTASIA = ?"),
        {db::textNotNull(r.razaoSocial), db::textNotNull(r.endereco1), db::textNotNull(r.endereco2),
         db::textNotNull(r.cep), db::textNotNull(r.municipio), db::textNotNull(r.uf), db::textNotNull(r.pais),
         db::textNotNull(r.fone), db::textNotNull(r.fax), db::textNotNull(r.homePage), db::textNotNull(r.email), idioma,
         r.moedaPadrao, r.padraoUnitario, r.tipoPreco, fator->paraDouble(), db::textNotNull(r.pastaRtf),
         db::textNotNull(r.pastaRtfEst), r.rodapeCarta, r.nomeFantasia});
    // Qt gives -1 when it cannot tell the number of rows, and that is reported as Inexistente just
    // like 0.
    if (q.numRowsAffected() <= 0)
        res.situacao = ResultadoInstalacao::Situacao::Inexistente;
    tr.commit();
    return res;
}

// Loads the installation by name from the database, so the choice rests on the stored folders and
// not on values still being edited in a form.
QString pastaRtfDaInstalacao(const QSqlDatabase& db, const QString& nome, const QString& arquivoBaseLocal)
{
    return escolhePastaRtf(carregaInstalacao(db, nome), db::tipoBanco(db), arquivoBaseLocal);
}

} // namespace vortiga::cadastros
