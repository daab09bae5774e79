#include "documents/CapaFax.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "translation/Dicionario.h"

namespace vortiga::documentos {

namespace {

// The maker's installation row: the letterhead of a division that has none of its own.
const QString kInstalacaoFabricante = QStringLiteral("WQB");

QString coluna(const std::optional<QSqlRecord>& r, const char* nome)
{
    return campo(r, QString::fromLatin1(nome));
}

// "NOME SOBRENOME" of a staff row; blank when there is no row.
QString nomeCompleto(const std::optional<QSqlRecord>& r)
{
    if (!r)
        return {};
    return coluna(r, "NOME") + QLatin1Char(' ') + coluna(r, "SOBRENOME");
}

std::optional<QSqlRecord> coordenador(const QSqlDatabase& db, const QString& codigo)
{
    return db::first(db, QStringLiteral("SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ?"), {codigo});
}

} // namespace

QStringList corpoCapaPortugues()
{
    return {
        QStringLiteral("Em atendimento à consulta em epígrafe,temos a satisfação de submeter à sua apreciação "),
        QStringLiteral("nossa proposta correspondente."),
        QString(),
        QStringLiteral("Na expectativa de que a presente seja de seu agrado,  colocamo-nos à disposição através "),
        QStringLiteral("de nosso Coordenador de Vendas,  para quaisquer esclarecimentos que porventura sejam "),
        QStringLiteral("desejados ."),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Atenciosamente ."),
    };
}

QStringList corpoCapaIngles()
{
    QStringList l{
        QStringLiteral("Answering your inquiry mentioned above, we are glad to submit our offer."),
        QString(),
        QStringLiteral("In case of doubts or further information, please don't hesitate in contacting us."),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Best Regards"),
        QString(),
    };
    while (l.size() < 11)
        l << QString();
    return l;
}

QStringList corpoCapa(quint8 idioma)
{
    return idioma == 2 ? corpoCapaIngles() : corpoCapaPortugues();
}

DadosCapa leDadosCapa(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje)
{
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    return leDadosCapa(db, chave, idioma, hoje, [dic, idioma](const QString& t) { return dic->traduz(t, idioma); });
}

DadosCapa leDadosCapa(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje,
                      const std::function<QString(const QString&)>& traduz)
{
    DadosCapa d;
    d.corpo = corpoCapa(idioma);
    d.dataHoje = hoje.toString(QStringLiteral("dd/MM/yyyy"));

    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    d.proposta = prop.has_value();
    d.nomePara = coluna(prop, "CONTATO");
    d.suaRef = coluna(prop, "NUM_SOLICITACAO_CLIENTE");
    d.numProp = coluna(prop, "NUM_PROPOSTA");
    d.verProp = coluna(prop, "VERSAO_PROPOSTA");
    const QString cliente = coluna(prop, "NOME_FANTASIA");

    // Recipient: the client's company and the proposal's contact.
    const auto cli = db::first(db, QStringLiteral("SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});
    d.razaoPara = coluna(cli, "RAZAO_SOCIAL");
    const auto contato = db::first(
        db, QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
        {cliente, coluna(prop, "CONTATO"), coluna(prop, "DEPTO")});
    d.deptoPara = coluna(contato, "DEPTO");
    d.faxPara = coluna(contato, "FAX");
    d.telPara = coluna(contato, "FONE");

    // Signatures: the coordinator and the manager of the coordinator's division this year.
    const QString codCoord = coluna(prop, "COD_COORDENADOR");
    const auto coord = coordenador(db, codCoord);
    d.nomeCoord = nomeCompleto(coord);
    d.cargoCoord = coluna(coord, "CARGO");
    d.emailCoord = coluna(coord, "EMAIL");
    const auto div = db::first(db,
                               QStringLiteral("SELECT * FROM DIV_VENDAS WHERE COD_DIV_VENDAS = (SELECT COD_DIV_VENDAS "
                                              "FROM COORDENADOR WHERE COD_COORDENADOR = ?) AND ANO = ?"),
                               {codCoord, hoje.year()});
    d.nomeGerente = coluna(div, "GERENTE");
    d.cargoGerente = coluna(div, "CARGO");
    d.deptoGerente = coluna(div, "DIV_VENDAS");
    d.emailGerente = coluna(div, "EMAIL");
    d.deptoCoord = d.deptoGerente;

    // Sender: the estimator, under the letterhead of the estimator's division (or the maker's).
    const auto orc = coordenador(db, coluna(prop, "COD_ORCAMENTISTA"));
    const QString divOrc = coluna(orc, "COD_DIV_VENDAS");
    d.nomeDe = nomeCompleto(orc);
    d.telDe = coluna(orc, "FONE");
    d.cargoDe = coluna(orc, "CARGO");
    const QString comercial = QStringLiteral("COMERCIAL");
    d.deptoDe = (traduz ? traduz(comercial) : comercial) + QStringLiteral(" - ") + divOrc;
    d.emailDe = coluna(orc, "EMAIL");

    const QString sqlInst = QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    auto inst = db::first(db, sqlInst, {divOrc});
    if (!inst || coluna(inst, "NOME_FANTASIA").isEmpty())
        inst = db::first(db, sqlInst, {kInstalacaoFabricante});
    d.razaoDe = coluna(inst, "RAZAO_SOCIAL");
    d.faxDe = coluna(inst, "FAX");
    d.home = coluna(inst, "HOME_PAGE");
    d.email = coluna(inst, "EMAIL");
    if (inst)
        d.enderecoDe = coluna(inst, "ENDERECO1") + QStringLiteral(" - ") + coluna(inst, "MUNICIPIO") +
                       QLatin1Char('/') + coluna(inst, "UF") + QStringLiteral(" - ") + coluna(inst, "PAIS");
    return d;
}

relatorio::Relatorio relatorioCapaFax(const DadosCapa& dados)
{
    using relatorio::fonte;
    using relatorio::TipoItem;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("CapaFax");
    r.titulo = QStringLiteral("Capa_Fax");
    r.papel = relatorio::Papel::Carta;
    r.linhas = 1;

    relatorio::Banda b;
    b.nome = QStringLiteral("CapaFaxDetalhe");
    b.altura = 259.0;

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);
    const relatorio::Fonte pequena = fonte(8);
    const relatorio::Fonte carta = fonte(11);

    // Pictures and title.
    b.figura(QStringLiteral("qriCapaFax"), 0.0, 0.0, 30.1, 12.9, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), 126.0, 1.0, 33.7, 15.2, kFiguraMarca);
    b.rotulo(QStringLiteral("qrlTelefax"), 0.0, 16.2, QStringLiteral("TELEFAX"), fonte(14, true));

    // The address grid.
    b.quadro(QStringLiteral("qrsQuadro"), 0.0, 23.2, 190.2, 60.9, 7);
    b.reguaVertical(QStringLiteral("qrsVertical1"), 24.1, 23.2, 60.9, 3);
    b.reguaVertical(QStringLiteral("qrsVertical2"), 96.2, 23.2, 60.9, 3);
    b.reguaVertical(QStringLiteral("qrsVertical3"), 120.7, 23.2, 60.9, 3);
    const double horizontais[] = {47.0, 61.8, 66.8, 71.8, 76.7};
    for (int i = 0; i < 5; ++i)
        b.reguaHorizontal(QStringLiteral("qrsHorizontal%1").arg(i + 1), 0.0, horizontais[i], 190.2);

    struct Legenda {
        const char* nome;
        double x, y;
        const char* texto;
    };
    const Legenda legendas[] = {
        {"qrlPara", 3.0, 24.8, "Para:"},        {"qrlNomeParaLeg", 3.0, 47.6, "Nome:"},
        {"qrlFaxParaLeg", 3.0, 62.5, "Fax:"},   {"qrlDeptoParaLeg", 3.0, 67.5, "Depto:"},
        {"qrlTelParaLeg", 3.0, 72.4, "Tel.:"},  {"qrlDataLeg", 3.0, 77.4, "Data:"},
        {"qrlDe", 100.2, 24.8, "De:"},          {"qrlNomeDeLeg", 100.2, 47.6, "Nome:"},
        {"qrlFaxDeLeg", 100.2, 62.5, "Fax:"},   {"qrlDeptoDeLeg", 99.5, 67.5, "Depto:"},
        {"qrlTelDeLeg", 99.2, 72.4, "Tel.:"},   {"qrlNumPag", 99.2, 77.4, "Num.  Pag:"},
    };
    for (const Legenda& l : legendas)
        b.rotulo(QString::fromLatin1(l.nome), l.x, l.y, QString::fromUtf8(l.texto), negrito);

    // Recipient.
    b.caixa(QStringLiteral("qrlRazaoPara"), TipoItem::Texto, 33.7, 24.8, 60.9, 11.2, dados.razaoPara, normal).quebra =
        true;
    b.texto(QStringLiteral("qrlNomePara"), 33.4, 47.6, dados.nomePara, normal);
    b.texto(QStringLiteral("qrlFaxPara"), 33.4, 62.5, dados.faxPara, normal);
    b.texto(QStringLiteral("qrlDeptoPara"), 33.4, 67.5, dados.deptoPara, normal);
    b.texto(QStringLiteral("qrlTelPara"), 33.4, 72.4, dados.telPara, normal);
    b.texto(QStringLiteral("qrlDataHoje"), 33.4, 77.4, dados.dataHoje, normal);

    // Sender.
    // The letterhead's company name keeps to its box: a long name is set smaller.
    b.caixa(QStringLiteral("qrlRazaoDe"), TipoItem::Texto, 125.0, 24.8, 61.5, 0, dados.razaoDe, normal).encolhe = true;
    b.caixa(QStringLiteral("qrlEnderecoDe"), TipoItem::Texto, 125.0, 30.4, 61.5, 8.6, dados.enderecoDe, normal).quebra =
        true;
    b.texto(QStringLiteral("qrlHome"), 125.0, 39.7, dados.home, pequena);
    b.texto(QStringLiteral("qrlEmail"), 125.0, 42.7, dados.email, pequena);
    b.texto(QStringLiteral("qrlNomeDe"), 125.0, 47.6, dados.nomeDe, normal);
    b.texto(QStringLiteral("qrlCargoDe"), 125.0, 52.6, dados.cargoDe, normal);
    b.texto(QStringLiteral("qrlEmailDe"), 125.0, 57.5, dados.emailDe, pequena);
    b.texto(QStringLiteral("qrlFaxDe"), 125.0, 62.5, dados.faxDe, normal);
    b.texto(QStringLiteral("qrlDeptoDe"), 125.0, 67.5, dados.deptoDe, negrito);
    b.texto(QStringLiteral("qrlTelDe"), 125.0, 72.4, dados.telDe, normal);

    // References.
    b.quadro(QStringLiteral("qrsReferencia"), 0.0, 86.3, 190.2, 9.9, 7);
    b.rotulo(QStringLiteral("qrlSuaRefLeg"), 25.5, 88.6, QStringLiteral("Sua Referência:"), normal);
    b.texto(QStringLiteral("qrlSuaRef"), 55.6, 88.6, dados.suaRef, negrito);
    b.rotulo(QStringLiteral("qrlNumPropLeg"), 108.8, 88.6, QStringLiteral("Num. Proposta:"), normal);
    b.texto(QStringLiteral("qrlNumProp"), 137.6, 88.6, dados.numProp, negrito);
    b.texto(QStringLiteral("qrlVerProp"), 161.4, 88.6, dados.verProp, negrito);

    // The letter.
    b.rotulo(QStringLiteral("qrlPrezados"), 14.6, 110.8, QStringLiteral("Prezados Senhores"), carta);
    b.memo(QStringLiteral("QRMemo1"), 14.6, 128.3, 157.1, 55.2, dados.corpo.join(QLatin1Char('\n')), carta);

    // Signatures: the division's manager and the coordinator.
    b.texto(QStringLiteral("qrlNome_Gerente"), 14.6, 212.3, dados.nomeGerente, normal);
    b.texto(QStringLiteral("qrlCargo_Gerente"), 14.6, 218.3, dados.cargoGerente, negrito);
    b.texto(QStringLiteral("qrlDepto_Gerente"), 14.6, 223.6, dados.deptoGerente, normal);
    b.texto(QStringLiteral("qrlEmail_Gerente"), 14.6, 228.9, dados.emailGerente, normal);
    b.texto(QStringLiteral("qrlNome_Coord"), 113.8, 212.3, dados.nomeCoord, normal);
    b.texto(QStringLiteral("qrlCargo_Coordenador"), 113.8, 217.6, dados.cargoCoord, negrito);
    b.texto(QStringLiteral("qrlDepto_Coord"), 113.8, 223.6, dados.deptoCoord, normal);
    b.texto(QStringLiteral("qrlEmail_Coord"), 113.8, 228.9, dados.emailCoord, normal);

    r.detalhe = std::move(b);
    return r;
}

relatorio::Documento capaFax(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje,
                             const relatorio::Medidor* medidor)
{
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    const auto traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    relatorio::Relatorio r = relatorioCapaFax(leDadosCapa(db, chave, idioma, hoje, traduz));
    relatorio::Opcoes o;
    o.traduz = traduz;
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
