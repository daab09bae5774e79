#include "documents/CartaDeclinio.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Valor.h"

namespace vortiga::documentos {

namespace {

// The maker's installation row: the letter of an installation that has no row of its own.
const QString kInstalacaoFabricante = QStringLiteral("WQB");

QString coluna(const std::optional<QSqlRecord>& r, const char* nome)
{
    return campo(r, QString::fromLatin1(nome));
}

} // namespace

QStringList textoCartaDeclinio(const QString& motivo)
{
    const QString m = motivo.trimmed();
    if (m != QLatin1String("00") && m != QLatin1String("01"))
        return {};
    QStringList l{
        QStringLiteral("Recebemos a Consulta acima referenciada, pela qual agradecemos, porém sentimos informar-lhes"),
        // The double blanks are the letter's own.
        QStringLiteral("que estamos declinando da  apresentação de uma proposta  correspondente por  não possuírmos"),
    };
    l << (m == QLatin1String("00")
              ? QStringLiteral("em nossa linha de fabricação equipamentos que atendam as condições especificadas.")
              : QStringLiteral("tempo hábil para a elaboração da proposta."));
    l << QStringLiteral(" ") << QStringLiteral("Esperamos poder servir-lhes em uma próxima oportunidade.")
      << QStringLiteral(" ") << QStringLiteral("Atenciosamente,");
    return l;
}

DadosCartaDeclinio leDadosCartaDeclinio(const QSqlDatabase& db, const propostas::Chave& chave, const QString& nomeInstalacao,
                        const QDate& hoje)
{
    DadosCartaDeclinio d;
    const QString sqlInst = QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    auto inst = db::first(db, sqlInst, {nomeInstalacao});
    if (!inst)
        inst = db::first(db, sqlInst, {kInstalacaoFabricante});
    d.rodape1 = coluna(inst, "RAZAO_SOCIAL");
    d.rodape2 = coluna(inst, "RODAPE_CARTA");
    const QString municipio = coluna(inst, "MUNICIPIO");
    d.local = municipio + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd/MM/yyyy"));

    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    d.encontrada = prop.has_value();
    const QString cliente = coluna(prop, "NOME_FANTASIA");
    const auto cli = db::first(db, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});
    if (prop)
        d.cliente = razaoDoCliente(cli, cliente, {});
    const auto contato = db::first(
        db, QStringLiteral("SELECT FAX FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
        {cliente, coluna(prop, "CONTATO"), coluna(prop, "DEPTO")});
    d.fax = coluna(contato, "FAX");
    d.texto = textoCartaDeclinio(coluna(prop, "MOTIVO_PERDA_CANCELAMENTO"));
    d.solicitacao = coluna(prop, "NUM_SOLICITACAO_CLIENTE");
    d.contato = coluna(prop, "CONTATO");
    d.proposta = coluna(prop, "NUM_PROPOSTA");

    const auto coord = db::first(db, QStringLiteral("SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ?"),
                                 {coluna(prop, "COD_COORDENADOR")});
    if (coord)
        d.nomeCoordenador = coluna(coord, "NOME") + QLatin1Char(' ') + coluna(coord, "SOBRENOME");
    d.cargoCoordenador = coluna(coord, "CARGO");
    d.divCoordenador = coluna(coord, "COD_DIV_VENDAS");

    const auto div = db::first(db, QStringLiteral("SELECT * FROM DIV_VENDAS WHERE COD_DIV_VENDAS = ? AND ANO = ?"),
                               {d.divCoordenador, hoje.year()});
    d.nomeGerente = coluna(div, "GERENTE");
    d.cargoGerente = coluna(div, "CARGO");
    d.divGerente = coluna(div, "DIV_VENDAS");

    // The coordinator who manages his division signs once, as the manager.
    if (!d.nomeGerente.isEmpty() && d.nomeCoordenador.trimmed() == d.nomeGerente) {
        d.nomeCoordenador.clear();
        d.cargoCoordenador.clear();
        d.divCoordenador.clear();
    }
    return d;
}

relatorio::Relatorio relatorioCartaDeclinio(const DadosCartaDeclinio& dados)
{
    using relatorio::Alinhamento;
    using relatorio::fonte;
    using relatorio::TipoItem;

    relatorio::Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = QStringLiteral("Carta de Declínio");
    r.papel = relatorio::Papel::A4;
    r.linhas = 1;
    relatorio::Banda b;
    b.nome = QStringLiteral("DetailBand1");
    b.altura = 277.0;

    const relatorio::Fonte normal = fonte(11);
    const relatorio::Fonte negrito = fonte(11, true);

    b.figura(QStringLiteral("QRImage1"), 150.0, 0.0, 40.0, 17.0, kFiguraLogotipo);
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 0.0, 26.0, 190.0, 10.0,
            QStringLiteral("Carta de Declínio"), fonte(18, true), Alinhamento::Centro);

    struct Linha {
        const char *legenda, *nomeLegenda, *nome;
        QString valor;
    };
    const Linha linhas[] = {
        {"Local/Data", "qrlLocalLeg", "qrlLocal", dados.local},
        {"Cliente:", "qrlClienteLeg", "qrlCliente", dados.cliente},
        {"Fax Nº", "qrlFaxLeg", "qrlFax", dados.fax},
        {"Sua Referência", "qrlSolicitacaoLeg", "qrlSolicitacao", dados.solicitacao},
        {"Proposta Nº", "qrlPropostaLeg", "qrlProposta", dados.proposta},
        {"Att.:", "qrlContatoLeg", "qrlContato", dados.contato},
    };
    double y = 50.0;
    for (const Linha& l : linhas) {
        b.rotulo(QString::fromLatin1(l.nomeLegenda), 10.0, y, QString::fromUtf8(l.legenda), negrito);
        b.texto(QString::fromLatin1(l.nome), 45.0, y, l.valor, normal);
        y += 8.0;
    }

    b.memo(QStringLiteral("qrmTexto"), 5.0, 112.0, 185.0, 60.0, dados.texto.join(QLatin1Char('\n')), fonte(10, true));

    b.texto(QStringLiteral("qrlNome_Gerente"), 10.0, 200.0, dados.nomeGerente, normal);
    b.texto(QStringLiteral("qrlCargo_Gerente"), 10.0, 206.0, dados.cargoGerente, negrito);
    b.texto(QStringLiteral("qrlDiv_Gerente"), 10.0, 212.0, dados.divGerente, negrito);
    b.texto(QStringLiteral("qrlNome_Coordenador"), 110.0, 200.0, dados.nomeCoordenador, normal);
    b.texto(QStringLiteral("qrlCargo_Coordenador"), 110.0, 206.0, dados.cargoCoordenador, negrito);
    b.texto(QStringLiteral("qrlDiv_Coordenador"), 110.0, 212.0, dados.divCoordenador, negrito);

    b.caixa(QStringLiteral("qrlRodape_1"), TipoItem::Texto, 0.0, 252.0, 190.0, 6.0, dados.rodape1, fonte(10, true),
            Alinhamento::Centro);
    b.caixa(QStringLiteral("qrmRodape_2"), TipoItem::Memo, 0.0, 259.0, 190.0, 16.0, dados.rodape2, fonte(7, true),
            Alinhamento::Centro);

    r.detalhe = std::move(b);
    return r;
}

relatorio::Documento cartaDeclinio(const QSqlDatabase& db, const propostas::Chave& chave, const QString& nomeInstalacao,
                                   const QDate& hoje, const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = relatorioCartaDeclinio(leDadosCartaDeclinio(db, chave, nomeInstalacao, hoje));
    relatorio::Opcoes o; // in Portuguese: the captions print as designed
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
