// The letter covers of the commercial and the technical part, and the page of a rich text under
// its header (complements, scope, guarantee, painting plans).
#include "documents/PropostaCompleta.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"

#include <stdexcept>

namespace vortiga::documentos {

namespace {

// The maker's installation row: the letterhead of a division that has none of its own.
const QString kInstalacaoFabricante = QStringLiteral("WQB");

QString coluna(const std::optional<QSqlRecord>& r, const char* nome)
{
    return campo(r, QString::fromLatin1(nome));
}

} // namespace

QStringList anexosComerciaisPadrao()
{
    QStringList l{QStringLiteral("ESCOPO DE FORNECIMENTO"), QStringLiteral("COMPLEMENTO COMERCIAL"),
                  QStringLiteral("PLANILHA DE PREÇOS"), QStringLiteral("TERMO DE GARANTIA")};
    while (l.size() < 15)
        l << QString();
    return l;
}

QStringList anexosComerciaisNoIdioma(const QStringList& linhas, quint8 idioma,
                                     const std::function<QString(const QString&, quint8)>& traduz)
{
    const QStringList padrao = anexosComerciaisPadrao();
    QStringList r = linhas;
    for (qsizetype i = 0; i < r.size() && i < padrao.size(); ++i) {
        if (padrao[i].isEmpty())
            continue;
        for (const quint8 l : {quint8(0), quint8(1), quint8(2)})
            if (r[i] == traduz(padrao[i], l).toUpper()) {
                r[i] = traduz(padrao[i], idioma).toUpper();
                break;
            }
    }
    return r;
}

DadosCarta leDadosCarta(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje, const Tradutor& traduz)
{
    DadosCarta d;
    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    d.proposta = prop.has_value();
    d.suaRef = coluna(prop, "NUM_SOLICITACAO_CLIENTE");
    d.numero = coluna(prop, "NUM_PROPOSTA");
    d.versao = coluna(prop, "VERSAO_PROPOSTA");
    d.assunto = coluna(prop, "NOME_PROJETO");
    d.contato = coluna(prop, "CONTATO");

    // The client; abroad ("EX") the country stands where the state goes.
    const auto cli = db::first(db, QStringLiteral("SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?"),
                               {coluna(prop, "NOME_FANTASIA")});
    if (prop)
        d.razao = razaoDoCliente(cli, coluna(prop, "NOME_FANTASIA"), traduz);
    d.endereco = coluna(cli, "ENDERECO1");
    d.municipio = coluna(cli, "MUNICIPIO");
    d.cep = coluna(cli, "CEP");
    const QString uf = coluna(cli, "UF");
    d.estado = uf == QLatin1String("EX") ? coluna(cli, "PAIS") : uf;

    // Signatures: the coordinator, and the manager of the coordinator's division this year.
    const auto coord = db::first(db, QStringLiteral("SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ?"),
                                 {coluna(prop, "COD_COORDENADOR")});
    if (coord)
        d.nomeCoord = coluna(coord, "NOME") + QLatin1Char(' ') + coluna(coord, "SOBRENOME");
    d.cargoCoord = coluna(coord, "CARGO");
    const QString codDivisao = coluna(coord, "COD_DIV_VENDAS");
    const auto div = db::first(db, QStringLiteral("SELECT * FROM DIV_VENDAS WHERE COD_DIV_VENDAS = ? AND ANO = ?"),
                               {codDivisao, hoje.year()});
    d.nomeGerente = coluna(div, "GERENTE");
    d.cargoGerente = coluna(div, "CARGO");
    d.divisao = coluna(div, "DIV_VENDAS");

    // Letterhead: the installation row of the coordinator's division, else the maker's.
    const QString sqlInst = QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    auto inst = codDivisao.isEmpty() ? std::nullopt : db::first(db, sqlInst, {codDivisao});
    if (!inst)
        inst = db::first(db, sqlInst, {kInstalacaoFabricante});
    d.razaoInstalacao = coluna(inst, "RAZAO_SOCIAL");
    QString rodape = coluna(inst, "RODAPE_CARTA");
    rodape.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rodape.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    d.rodape = rodape;
    d.localData = coluna(inst, "MUNICIPIO") + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QStringList corpoCartaPortugues()
{
    return {
        QStringLiteral("Em atendimento à consulta em epígrafe, temos a satisfação de submeter à sua apreciação "),
        QStringLiteral("nossa proposta correspondente."),
        QString(),
        QStringLiteral("Na expectativa de que a presente seja de seu agrado, colocamo-nos à disposição através "),
        QStringLiteral("de nosso Coordenador de Vendas, para quaisquer esclarecimentos que porventura sejam "),
        QStringLiteral("desejados."),
        QString(),
        QString(),
        QStringLiteral("Atenciosamente."),
    };
}

QStringList corpoCartaIngles()
{
    QStringList l{
        QStringLiteral("Answering your inquiry mentioned above, we are glad to submit our offer."),
        QString(),
        QStringLiteral("Should you need any additional information do not hesitate in contact us."),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Best Regards"),
    };
    while (l.size() < 11)
        l << QString();
    return l;
}

QStringList corpoCarta(quint8 idioma, const Tradutor& traduz)
{
    return idioma == 2 ? corpoCartaIngles() : textosFixos(corpoCartaPortugues(), traduz);
}

relatorio::Relatorio relatorioCarta(Parte parte, const DadosCarta& d, const QStringList& corpo,
                                    const std::function<QString(const QString&)>& traduz, const Formato& formato)
{
    using relatorio::Alinhamento;
    using relatorio::fonte;
    using relatorio::TipoItem;
    const bool comercial = parte == Parte::Comercial;

    relatorio::Relatorio r;
    r.nome = comercial ? QStringLiteral("CapaCom") : QStringLiteral("CapaTec");
    r.titulo = QStringLiteral("Capa Comercial");
    r.linhas = 1;

    relatorio::Banda b;
    b.nome = comercial ? QStringLiteral("CapaCom_D") : QStringLiteral("CapaTec_B");
    b.altura = comercial ? 255.9 : 256.0;

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);
    // The technical cover prints its values in bold.
    const relatorio::Fonte valor = comercial ? normal : negrito;
    const relatorio::Fonte carta = fonte(11);

    // Both covers print the staff titles and the division as every stored value prints: in the
    // print language when the dictionary holds them.
    const auto traduzido = [&](const QString& t) { return valorImpresso(t, formato, traduz); };

    // Pictures.
    if (comercial)
        b.figura(QStringLiteral("qriLogotipo"), 0.0, 0.0, 30.0, 13.0, kFiguraLogotipo);
    else
        b.figura(QStringLiteral("qriLogotipo"), 1.0, 2.0, 30.1, 12.9, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), 155.6, 1.1, 33.6, 15.1, kFiguraMarca);

    // Client block.
    struct Pos {
        double x, y;
    };
    if (comercial) {
        b.quadro(QStringLiteral("qrsCliente"), 19.0, 22.9, 157.0, 30.9, 10);
        b.texto(QStringLiteral("qrlRazao"), 21.9, 27.6, d.razao, valor);
        b.texto(QStringLiteral("qrlEndereco"), 21.9, 34.4, d.endereco, valor);
        b.texto(QStringLiteral("qrlMunicipio"), 21.9, 40.4, d.municipio, valor);
        b.texto(QStringLiteral("qrlCep"), 21.9, 46.9, d.cep, valor);
        b.texto(QStringLiteral("qrlEstado"), 91.1, 41.6, d.estado, valor);
    } else {
        b.quadro(QStringLiteral("qrsCliente"), 27.5, 22.8, 157.1, 30.8, 10);
        b.texto(QStringLiteral("qrlRazao"), 30.4, 27.8, d.razao, valor);
        b.texto(QStringLiteral("qrlEndereco"), 29.8, 34.4, d.endereco, valor);
        b.texto(QStringLiteral("qrlMunicipio"), 29.8, 40.3, d.municipio, valor);
        b.texto(QStringLiteral("qrlCep"), 29.8, 47.0, d.cep, valor);
        b.texto(QStringLiteral("qrlEstado"), 99.9, 41.7, d.estado, valor);
    }

    // References, place and date.
    const Pos suaLeg = comercial ? Pos{20.4, 60.1} : Pos{28.1, 60.2};
    const Pos sua = comercial ? Pos{20.4, 64.6} : Pos{28.1, 65.5};
    const Pos nossaLeg = comercial ? Pos{81.3, 60.1} : Pos{89.0, 60.2};
    const Pos propLeg = comercial ? Pos{81.3, 64.6} : Pos{89.0, 64.8};
    const Pos numero = comercial ? Pos{103.2, 64.6} : Pos{110.8, 64.8};
    const Pos localLeg = comercial ? Pos{128.1, 60.1} : Pos{135.9, 60.2};
    const Pos local = comercial ? Pos{128.1, 64.6} : Pos{135.9, 64.8};
    b.rotulo(QStringLiteral("qrlSuaRefLeg"), suaLeg.x, suaLeg.y, QStringLiteral("Sua Referência"), normal);
    b.texto(QStringLiteral("qrlSuaRef"), sua.x, sua.y, d.suaRef, valor);
    b.rotulo(QStringLiteral("qrlNossaRefLeg"), nossaLeg.x, nossaLeg.y, QStringLiteral("Nossa Referência"), normal);
    // Captions keep to the room before their values: a longer translation is set smaller.
    b.caixa(QStringLiteral("qrlPropostaLeg"), TipoItem::Rotulo, propLeg.x, propLeg.y, numero.x - propLeg.x - 0.5, 0,
            QStringLiteral("Proposta Nº"), negrito)
        .encolhe = true;
    b.texto(QStringLiteral("qrlNumero"), numero.x, numero.y, d.numero, valor);
    b.rotulo(QStringLiteral("qrlLocalDataLeg"), localLeg.x, localLeg.y, QStringLiteral("Local/Data"), normal);
    b.texto(QStringLiteral("qrlLocalData"), local.x, local.y, d.localData, valor);

    // Subject and attention.
    if (comercial) {
        b.quadro(QStringLiteral("qrsAssunto"), 19.8, 74.5, 157.0, 11.5, 10);
        b.rotulo(QStringLiteral("qrlAssuntoLeg"), 21.9, 77.9, QStringLiteral("Assunto:"), negrito);
        b.texto(QStringLiteral("qrlAssunto"), 46.5, 77.9, d.assunto, normal);
        b.caixa(QStringLiteral("qrlAttLeg"), TipoItem::Rotulo, 21.9, 91.1, 8.6, 0, QStringLiteral("Att.:"), negrito)
            .encolhe = true;
        b.texto(QStringLiteral("qrlContato"), 31.0, 91.1, d.contato, normal);
    } else {
        const relatorio::Fonte sublinhado = fonte(10, true, false, true);
        b.quadro(QStringLiteral("qrsAssunto"), 27.5, 74.4, 157.1, 11.6, 10);
        b.rotulo(QStringLiteral("qrlAssuntoLeg"), 29.4, 78.1, QStringLiteral("Assunto:"), negrito);
        b.texto(QStringLiteral("qrlAssunto"), 54.6, 78.1, d.assunto, negrito);
        b.caixa(QStringLiteral("qrlAttLeg"), TipoItem::Rotulo, 28.8, 91.3, 6.7, 0, QStringLiteral("Att.:"), sublinhado)
            .encolhe = true;
        b.texto(QStringLiteral("qrlContato"), 36.0, 91.3, d.contato, sublinhado);
    }

    // Title, salutation and body: its paragraphs run on, each broken at the memo's width.
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 0.3, 101.1, 189.4, 0,
            comercial ? QStringLiteral("PROPOSTA COMERCIAL") : QStringLiteral("PROPOSTA TÉCNICA"), fonte(16, true),
            Alinhamento::Centro);
    const Pos texto = comercial ? Pos{19.3, 112.3} : Pos{28.4, 112.4};
    b.rotulo(QStringLiteral("qrlPrezados"), texto.x, texto.y, QStringLiteral("Prezados Senhores"), carta);
    if (comercial)
        b.memo(QStringLiteral("QRMemo1"), 19.3, 122.5, 157.2, 41.6, textoCarta(corpo), carta);
    else
        b.memo(QStringLiteral("QRMemo44"), 28.4, 122.4, 157.1, 41.7, textoCarta(corpo), carta);

    // Signatures: the division's manager at the left, the coordinator at the right.
    const double xg = comercial ? 18.5 : 28.1;
    const double yg[] = {comercial ? 184.1 : 183.9, comercial ? 189.0 : 189.2, comercial ? 195.4 : 195.1};
    b.texto(QStringLiteral("qrlNome_Gerente"), xg, yg[0], d.nomeGerente, normal);
    b.texto(QStringLiteral("qrlCargo_Gerente"), xg, yg[1], traduzido(d.cargoGerente), negrito);
    b.texto(QStringLiteral("qrlDiv_Gerente"), xg, yg[2], traduzido(d.divisao), negrito);
    const double xc = comercial ? 115.7 : 125.3;
    b.texto(QStringLiteral("qrlNome_Coord"), xc, comercial ? 184.1 : 183.9, d.nomeCoord, normal);
    b.texto(QStringLiteral("qrlCargo_Coord"), xc, comercial ? 189.0 : 189.2, traduzido(d.cargoCoord), negrito);
    b.texto(QStringLiteral("qrlDiv_Coord"), comercial ? 116.0 : 125.3, comercial ? 194.3 : 194.5,
            traduzido(d.divisao), negrito);

    // Letterhead and its footer lines.
    b.caixa(QStringLiteral("qrlRazaoInstalacao"), TipoItem::Texto, 0.3, 231.5, 189.4, 0, d.razaoInstalacao, negrito,
            Alinhamento::Centro);
    b.caixa(QStringLiteral("qrmRodape"), TipoItem::Memo, 0.3, 236.8, 189.4, 17.2, d.rodape, fonte(6, true),
            Alinhamento::Centro)
        .quebra = true;

    r.detalhe = std::move(b);
    return r;
}

relatorio::Relatorio relatorioTexto(const DesenhoTexto& d, std::shared_ptr<const rtf::Documento> texto,
                                    const QString& numeroVersao, int copias)
{
    using relatorio::Alinhamento;
    using relatorio::TipoItem;
    relatorio::Relatorio r;
    r.nome = d.nome;
    r.titulo = d.titulo;
    r.linhas = std::max(0, copias);

    relatorio::Banda c;
    c.nome = d.nome + QStringLiteral("_Cabecalho");
    c.tipo = relatorio::TipoBanda::CabecalhoPagina;
    c.altura = d.alturaCabecalho;
    c.figura(QStringLiteral("qriLogotipo"), d.xLogo, d.yLogo, d.larguraLogo, d.alturaLogo, kFiguraLogotipo);
    c.figura(QStringLiteral("qriMarca"), d.xMarca, d.yMarca, d.larguraMarca, d.alturaMarca, kFiguraMarca);
    c.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 0.3, d.yTitulo, 189.4, 0, d.cabecalho, d.fonteCabecalho,
            Alinhamento::Centro);
    c.texto(QStringLiteral("qrlNumeroVersao"), d.xNumero, d.yNumero, numeroVersao, relatorio::fonte(9));
    r.cabecalho = std::move(c);

    // The text grows its box and flows over as many pages as it needs; without a text the
    // section prints its header over an empty page.
    relatorio::Banda b;
    b.nome = d.nome + QStringLiteral("_D");
    b.altura = d.y + d.altura;
    b.textoRico(QStringLiteral("rtTexto"), d.x, d.y, d.largura, d.altura, std::move(texto), d.fonteBase);
    r.detalhe = std::move(b);
    return r;
}

std::shared_ptr<const rtf::Documento> textoParaImpressao(const QSqlDatabase& db, const QString& pasta,
                                                         TextoProposta t, const ChaveProposta& chave)
{
    TextoLido lido = leTexto(db, pasta, t, chave);
    if (lido.falha != FalhaTexto::Nenhuma)
        throw std::runtime_error(mensagemFalhaTexto(lido.falha, t, chave).texto().toStdString());
    if (!lido.texto)
        return nullptr;
    return std::make_shared<const rtf::Documento>(std::move(*lido.texto));
}

} // namespace vortiga::documentos
