#include "documents/CapaFax.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaCompleta.h"
#include "documents/Valor.h"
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

// The proposal version, with the recipient (the client's company and the proposal's contact)
// and the references filled in.
// A client or contact this database lacks is said where the company goes; the department is then
// the proposal's own.
std::optional<QSqlRecord> leDestinatario(DadosCapa& d, const QSqlDatabase& db, const ChaveProposta& chave,
                                         const QDate& hoje, const Tradutor& traduz)
{
    d.dataHoje = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    d.proposta = prop.has_value();
    d.nomePara = coluna(prop, "CONTATO");
    d.suaRef = coluna(prop, "NUM_SOLICITACAO_CLIENTE");
    d.numProp = coluna(prop, "NUM_PROPOSTA");
    d.verProp = coluna(prop, "VERSAO_PROPOSTA");
    const QString cliente = coluna(prop, "NOME_FANTASIA");

    const auto cli = db::first(db, QStringLiteral("SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});
    if (prop)
        d.razaoPara = razaoDoCliente(cli, cliente, traduz);
    const auto contato = db::first(
        db, QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
        {cliente, coluna(prop, "CONTATO"), coluna(prop, "DEPTO")});
    d.deptoPara = contato ? coluna(contato, "DEPTO") : coluna(prop, "DEPTO");
    d.faxPara = coluna(contato, "FAX");
    d.telPara = coluna(contato, "FONE");
    return prop;
}

// The manager of a sales division in the year of `hoje`.
void leGerente(DadosCapa& d, const QSqlDatabase& db, const QString& divisao, const QDate& hoje)
{
    const auto div = db::first(db, QStringLiteral("SELECT * FROM DIV_VENDAS WHERE COD_DIV_VENDAS = ? AND ANO = ?"),
                               {divisao, hoje.year()});
    d.nomeGerente = coluna(div, "GERENTE");
    d.cargoGerente = coluna(div, "CARGO");
    d.deptoGerente = coluna(div, "DIV_VENDAS");
    d.emailGerente = coluna(div, "EMAIL");
}

// The letterhead: the installation row of a division, the maker's row when it has none.
void leInstalacao(DadosCapa& d, const QSqlDatabase& db, const QString& divisao)
{
    const QString sqlInst = QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    auto inst = db::first(db, sqlInst, {divisao});
    if (!inst || coluna(inst, "NOME_FANTASIA").isEmpty())
        inst = db::first(db, sqlInst, {kInstalacaoFabricante});
    d.razaoDe = coluna(inst, "RAZAO_SOCIAL");
    d.faxDe = coluna(inst, "FAX");
    d.home = coluna(inst, "HOME_PAGE");
    d.email = coluna(inst, "EMAIL");
    if (inst)
        d.enderecoDe = coluna(inst, "ENDERECO1") + QStringLiteral(" - ") + coluna(inst, "MUNICIPIO") +
                       QLatin1Char('/') + coluna(inst, "UF") + QStringLiteral(" - ") + coluna(inst, "PAIS");
}

// Where a cover puts its pictures, title, address grid, captions and references (band mm).
struct GradeCapa {
    double xLogo, yLogo, xMarca, yMarca, xTitulo, yTitulo;
    double xQuadro, yQuadro, larguraQuadro, alturaQuadro;
    double xVerticais[3], yVerticais[3], alturaVerticais[3];
    double xHorizontais, larguraHorizontais;
    double horizontais[5];
    double yLegendas[6];          // "Para:"/"De:", "Nome:", "Fax:", "Depto:", "Tel.:", "Data:"/"Num.  Pag:"
    double xReferencias, yReferencias, larguraReferencias, alturaReferencias, yTextoReferencias;
    double razaoPara[4], razaoDe[4], enderecoDe[4]; // x, y, width, height of the boxes
    bool deptoDeNegrito;                            // the sender's department in bold
};

// The cover printed with the proposal documents.
constexpr GradeCapa kGradeCapa{
    0.0, 0.0, 126.0, 1.0, 0.0, 16.2,
    0.0, 23.2, 190.2, 60.9,
    {24.1, 96.2, 120.7}, {23.2, 23.2, 23.2}, {60.9, 60.9, 60.9},
    0.0, 190.2,
    {47.0, 61.8, 66.8, 71.8, 76.7},
    {24.8, 47.6, 62.5, 67.5, 72.4, 77.4},
    0.0, 86.3, 190.2, 9.9, 88.6,
    {33.7, 24.8, 60.9, 11.2}, {125.0, 24.8, 61.5, 0}, {125.0, 30.4, 61.5, 8.6},
    true,
};

// The cover of a manual proposal.
constexpr GradeCapa kGradeCapaManual{
    1.0, 2.0, 155.8, 1.1, 1.0, 22.2,
    0.3, 31.0, 189.4, 53.4,
    {24.3, 96.1, 120.8}, {30.9, 31.3, 30.9}, {53.8, 52.5, 52.9},
    1.1, 187.9,
    {45.8, 53.4, 60.3, 68.3, 75.9},
    {33.4, 55.2, 47.6, 62.5, 70.4, 77.1}, // fax above name on this cover
    0.3, 90.0, 188.9, 10.1, 92.6,
    {33.9, 33.3, 60.9, 11.1}, {124.9, 33.3, 61.6, 0}, {125.1, 37.0, 61.6, 8.7},
    false,
};

// The pictures, the title, the address grid with the captions of both sides, and the references.
void desenhaGrade(relatorio::Banda& b, const GradeCapa& g, const DadosCapa& dados)
{
    using relatorio::fonte;
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);

    b.figura(QStringLiteral("qriCapaFax"), g.xLogo, g.yLogo, 30.1, 12.9, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), g.xMarca, g.yMarca, 33.7, 15.2, kFiguraMarca);
    b.rotulo(QStringLiteral("qrlTelefax"), g.xTitulo, g.yTitulo, QStringLiteral("TELEFAX"), fonte(14, true));

    b.quadro(QStringLiteral("qrsQuadro"), g.xQuadro, g.yQuadro, g.larguraQuadro, g.alturaQuadro, 7);
    for (int i = 0; i < 3; ++i)
        b.reguaVertical(QStringLiteral("qrsVertical%1").arg(i + 1), g.xVerticais[i], g.yVerticais[i],
                        g.alturaVerticais[i], 3);
    for (int i = 0; i < 5; ++i)
        b.reguaHorizontal(QStringLiteral("qrsHorizontal%1").arg(i + 1), g.xHorizontais, g.horizontais[i],
                          g.larguraHorizontais);

    struct Legenda {
        const char* nome;
        double x;
        int linha;
        const char* texto;
    };
    const Legenda legendas[] = {
        {"qrlPara", 3.0, 0, "Para:"},         {"qrlNomeParaLeg", 3.0, 1, "Nome:"},
        {"qrlFaxParaLeg", 3.0, 2, "Fax:"},    {"qrlDeptoParaLeg", 3.0, 3, "Depto:"},
        {"qrlTelParaLeg", 3.0, 4, "Tel.:"},   {"qrlDataLeg", 3.0, 5, "Data:"},
        {"qrlDe", 100.2, 0, "De:"},           {"qrlNomeDeLeg", 100.2, 1, "Nome:"},
        {"qrlFaxDeLeg", 100.2, 2, "Fax:"},    {"qrlDeptoDeLeg", 99.5, 3, "Depto:"},
        {"qrlTelDeLeg", 99.2, 4, "Tel.:"},    {"qrlNumPag", 99.2, 5, "Num.  Pag:"},
    };
    for (const Legenda& l : legendas)
        b.rotulo(QString::fromLatin1(l.nome), l.x, g.yLegendas[l.linha], QString::fromUtf8(l.texto), negrito);

    const double y = g.yTextoReferencias;
    b.quadro(QStringLiteral("qrsReferencia"), g.xReferencias, g.yReferencias, g.larguraReferencias,
             g.alturaReferencias, 7);
    b.rotulo(QStringLiteral("qrlSuaRefLeg"), 25.5, y, QStringLiteral("Sua Referência:"), normal);
    b.texto(QStringLiteral("qrlSuaRef"), 55.6, y, dados.suaRef, negrito);
    b.rotulo(QStringLiteral("qrlNumPropLeg"), 108.8, y, QStringLiteral("Num. Proposta:"), normal);
    b.texto(QStringLiteral("qrlNumProp"), 137.6, y, dados.numProp, negrito);
    b.texto(QStringLiteral("qrlVerProp"), 161.4, y, dados.verProp, negrito);
}

// The recipient's values and the sender's letterhead, name, fax, department and telephone, beside
// their captions.
void desenhaEnderecos(relatorio::Banda& b, const GradeCapa& g, const DadosCapa& dados)
{
    using relatorio::TipoItem;
    const relatorio::Fonte normal = relatorio::fonte(10);
    const auto caixa = [&](const char* nome, const double (&c)[4], const QString& valor) -> relatorio::Item& {
        return b.caixa(QString::fromLatin1(nome), TipoItem::Texto, c[0], c[1], c[2], c[3], valor, normal);
    };
    const auto texto = [&](const char* nome, double x, int linha, const QString& valor) {
        b.texto(QString::fromLatin1(nome), x, g.yLegendas[linha], valor, normal);
    };

    caixa("qrlRazaoPara", g.razaoPara, dados.razaoPara).quebra = true;
    texto("qrlNomePara", 33.4, 1, dados.nomePara);
    texto("qrlFaxPara", 33.4, 2, dados.faxPara);
    texto("qrlDeptoPara", 33.4, 3, dados.deptoPara);
    texto("qrlTelPara", 33.4, 4, dados.telPara);
    texto("qrlDataHoje", 33.4, 5, dados.dataHoje);

    // The letterhead's company name keeps to its box: a long name is set smaller.
    caixa("qrlRazaoDe", g.razaoDe, dados.razaoDe).encolhe = true;
    caixa("qrlEnderecoDe", g.enderecoDe, dados.enderecoDe).quebra = true;
    texto("qrlNomeDe", 125.0, 1, dados.nomeDe);
    texto("qrlFaxDe", 125.0, 2, dados.faxDe);
    b.texto(QStringLiteral("qrlDeptoDe"), 125.0, g.yLegendas[3], dados.deptoDe,
            relatorio::fonte(10, g.deptoDeNegrito));
    texto("qrlTelDe", 125.0, 4, dados.telDe);
}

// A cover report: one US Letter page of one detail band, drawn by `desenha`.
relatorio::Relatorio relatorioCapa(const QString& titulo, const QString& banda,
                                   const std::function<void(relatorio::Banda&)>& desenha)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("CapaFax");
    r.titulo = titulo;
    r.papel = relatorio::Papel::Carta;
    r.linhas = 1;
    relatorio::Banda b;
    b.nome = banda;
    b.altura = 259.0;
    desenha(b);
    r.detalhe = std::move(b);
    return r;
}

// The letter and the signatures of the division's manager and of the coordinator; the e-mail
// lines only when asked.
void desenhaCartaEAssinaturas(relatorio::Banda& b, const DadosCapa& dados, bool emails)
{
    using relatorio::fonte;
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);
    const relatorio::Fonte carta = fonte(11);

    b.rotulo(QStringLiteral("qrlPrezados"), 14.6, 110.8, QStringLiteral("Prezados Senhores"), carta);
    b.memo(QStringLiteral("QRMemo1"), 14.6, 128.3, 157.1, 55.2, textoCarta(dados.corpo), carta);

    b.texto(QStringLiteral("qrlNome_Gerente"), 14.6, 212.3, dados.nomeGerente, normal);
    b.texto(QStringLiteral("qrlCargo_Gerente"), 14.6, 218.3, dados.cargoGerente, negrito);
    b.texto(QStringLiteral("qrlDepto_Gerente"), 14.6, 223.6, dados.deptoGerente, normal);
    if (emails)
        b.texto(QStringLiteral("qrlEmail_Gerente"), 14.6, 228.9, dados.emailGerente, normal);
    b.texto(QStringLiteral("qrlNome_Coord"), 113.8, 212.3, dados.nomeCoord, normal);
    b.texto(QStringLiteral("qrlCargo_Coordenador"), 113.8, 217.6, dados.cargoCoord, negrito);
    b.texto(QStringLiteral("qrlDepto_Coord"), 113.8, 223.6, dados.deptoCoord, normal);
    if (emails)
        b.texto(QStringLiteral("qrlEmail_Coord"), 113.8, 228.9, dados.emailCoord, normal);
}

} // namespace

QStringList corpoCapaPortugues()
{
    // The letter of the proposal's covers, with one more empty line before the greeting.
    QStringList l = corpoCartaPortugues();
    l.insert(l.size() - 1, QString());
    return l;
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

QStringList corpoCapa(quint8 idioma, const Tradutor& traduz)
{
    return idioma == 2 ? corpoCapaIngles() : textosFixos(corpoCapaPortugues(), traduz);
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
    d.corpo = corpoCapa(idioma, traduz);
    const auto prop = leDestinatario(d, db, chave, hoje, traduz);

    // Signatures: the coordinator and the manager of the coordinator's division this year.
    // The staff titles and the division print as every stored value does (valorImpresso).
    const Formato formato = Formato::doIdioma(idioma);
    const auto valor = [&](const QString& t) { return valorImpresso(t, formato, traduz); };
    const auto coord = coordenador(db, coluna(prop, "COD_COORDENADOR"));
    d.nomeCoord = nomeCompleto(coord);
    d.cargoCoord = valor(coluna(coord, "CARGO"));
    d.emailCoord = coluna(coord, "EMAIL");
    leGerente(d, db, coluna(coord, "COD_DIV_VENDAS"), hoje);
    d.cargoGerente = valor(d.cargoGerente);
    d.deptoGerente = valor(d.deptoGerente);
    d.deptoCoord = d.deptoGerente;

    // Sender: the estimator, under the letterhead of the estimator's division (or the maker's).
    const auto orc = coordenador(db, coluna(prop, "COD_ORCAMENTISTA"));
    const QString divOrc = coluna(orc, "COD_DIV_VENDAS");
    d.nomeDe = nomeCompleto(orc);
    d.telDe = coluna(orc, "FONE");
    d.cargoDe = valor(coluna(orc, "CARGO"));
    const QString comercial = QStringLiteral("COMERCIAL");
    d.deptoDe = (traduz ? traduz(comercial) : comercial) + QStringLiteral(" - ") + divOrc;
    d.emailDe = coluna(orc, "EMAIL");
    leInstalacao(d, db, divOrc);
    return d;
}

relatorio::Relatorio relatorioCapaFax(const DadosCapa& dados)
{
    return relatorioCapa(QStringLiteral("Capa_Fax"), QStringLiteral("CapaFaxDetalhe"), [&](relatorio::Banda& b) {
        const relatorio::Fonte pequena = relatorio::fonte(8);
        desenhaGrade(b, kGradeCapa, dados);
        desenhaEnderecos(b, kGradeCapa, dados);
        b.texto(QStringLiteral("qrlHome"), 125.0, 39.7, dados.home, pequena);
        b.texto(QStringLiteral("qrlEmail"), 125.0, 42.7, dados.email, pequena);
        b.texto(QStringLiteral("qrlCargoDe"), 125.0, 52.6, dados.cargoDe, relatorio::fonte(10));
        b.texto(QStringLiteral("qrlEmailDe"), 125.0, 57.5, dados.emailDe, pequena);
        desenhaCartaEAssinaturas(b, dados, true);
    });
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

DadosCapa leDadosCapaManual(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje)
{
    DadosCapa d;
    d.corpo = corpoCapaPortugues();
    const auto prop = leDestinatario(d, db, chave, hoje, {});

    // The coordinator signs and is the sender; his division names the department and the
    // letterhead, and its manager signs beside him.
    const auto coord = coordenador(db, coluna(prop, "COD_COORDENADOR"));
    const QString divisao = coluna(coord, "COD_DIV_VENDAS");
    d.nomeCoord = nomeCompleto(coord);
    d.cargoCoord = coluna(coord, "CARGO");
    d.deptoCoord = QStringLiteral("COMERCIAL - ") + divisao;
    d.nomeDe = d.nomeCoord;
    d.deptoDe = d.deptoCoord;
    d.telDe = coluna(coord, "FONE");
    leGerente(d, db, divisao, hoje);

    // The estimator answers technical questions (blank parts when he has no row).
    const auto orc = coordenador(db, coluna(prop, "COD_ORCAMENTISTA"));
    d.obs = QStringLiteral("Para esclarecimentos de dúvidas técnicas, falar com ") + coluna(orc, "NOME") +
            QLatin1Char(' ') + coluna(orc, "SOBRENOME") + QStringLiteral(" - ") + coluna(orc, "COD_DIV_VENDAS") +
            QStringLiteral(", Tel.: ") + coluna(orc, "FONE") + QLatin1Char('.');

    leInstalacao(d, db, divisao);
    d.home.clear();
    d.email.clear();
    return d;
}

relatorio::Relatorio relatorioCapaFaxManual(const DadosCapa& dados)
{
    return relatorioCapa(QStringLiteral("CapaFax"), QStringLiteral("QRBand1"), [&](relatorio::Banda& b) {
        const relatorio::Fonte normal = relatorio::fonte(10);
        desenhaGrade(b, kGradeCapaManual, dados);
        desenhaEnderecos(b, kGradeCapaManual, dados);
        desenhaCartaEAssinaturas(b, dados, false);
        b.rotulo(QStringLiteral("qrlObsLeg"), 15.2, 234.8, QStringLiteral("Obs:"), normal);
        b.caixa(QStringLiteral("qrlObs"), relatorio::TipoItem::Texto, 24.6, 234.9, 145.5, 8.7, dados.obs, normal)
            .quebra = true;
    });
}

relatorio::Documento capaFaxManual(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje,
                                   const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = relatorioCapaFaxManual(leDadosCapaManual(db, chave, hoje));
    relatorio::Opcoes o; // untranslated: the captions print as designed
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

relatorio::Documento complementoComercial(const QSqlDatabase& db, const QString& pasta, const ChaveProposta& chave,
                                          quint8 idioma, const relatorio::Medidor* medidor, FalhaTexto* falha)
{
    const TextoLido lido = leTexto(db, pasta, TextoProposta::ComplCom, chave);
    if (falha)
        *falha = lido.falha;
    if (lido.falha != FalhaTexto::Nenhuma)
        return {};
    DesenhoTexto d = desenhoComplemento();
    d.titulo = QStringLiteral("ComplCom"); // the job of the complement printed by itself
    std::shared_ptr<const rtf::Documento> texto;
    if (lido.texto)
        texto = std::make_shared<const rtf::Documento>(*lido.texto);
    // The chosen version only: one copy, with its own number and version.
    relatorio::Relatorio r = relatorioTexto(d, texto, chave.numero + QLatin1Char('/') + chave.versao, 1);

    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    relatorio::Opcoes o;
    o.traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
