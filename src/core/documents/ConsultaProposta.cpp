#include "documents/ConsultaProposta.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "translation/Dicionario.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace vortiga::documentos {

namespace {

std::optional<QSqlRecord> linhaFamilia(const QSqlDatabase& db, const QString& tabela, const QSqlRecord& linha)
{
    return db::first(db,
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                    "LINHA_PROPOSTA = ?")
                         .arg(tabela),
                     {linha.value(QStringLiteral("NUM_PROPOSTA")), linha.value(QStringLiteral("VERSAO_PROPOSTA")),
                      linha.value(QStringLiteral("LINHA_PROPOSTA"))});
}

// A date as dd/mm/yyyy; any other value as stored.
QString dataTexto(const QVariant& v, const Formato& f)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.gravado(v);
}

// Rated diameter "ext/int mm", or "int mm" when both are equal as whole numbers.
QString diametroDuplo(const Formato& f, const QVariant& interno, const QVariant& externo)
{
    const auto i = Formato::numero(interno), e = Formato::numero(externo);
    const bool iguais = std::lround(i.value_or(0)) == std::lround(e.value_or(0));
    return (iguais ? f.gravado(interno) : f.gravado(externo) + QLatin1Char('/') + f.gravado(interno)) +
           QStringLiteral(" mm");
}

PaginaConsulta lePagina(const QSqlDatabase& db, const QSqlRecord& l, const std::optional<QSqlRecord>& prop,
                        const PadraoUnidades& u, const std::function<QString(const QString&)>& traduz)
{
    const Formato f;
    const auto tr = [&](const char* t) {
        const QString s = QString::fromUtf8(t);
        return traduz ? traduz(s) : s;
    };
    const auto v = [&](const std::optional<QSqlRecord>& r, const char* c) {
        return r ? f.gravado(r->value(QString::fromLatin1(c))) : QString();
    };
    const std::optional<QSqlRecord> linha = l;
    const QString blank = QStringLiteral(" ");

    PaginaConsulta p;
    p.nRef = tr("N/Ref.:") + blank + v(linha, "NUM_PROPOSTA") + QLatin1Char('-') + v(linha, "VERSAO_PROPOSTA");
    p.sRef = tr("S/Ref.:") + blank + v(prop, "NUM_SOLICITACAO_CLIENTE");
    p.item = tr("Item:") + blank + v(linha, "LINHA_PROPOSTA");
    p.data = tr("Data:") + blank + (prop ? dataTexto(prop->value(QStringLiteral("DATA_PROPOSTA")), f) : QString());
    p.quantidade = tr("Quantidade:") + blank + v(linha, "QTD_BOMBAS");
    p.tag = tr("Tag:") + blank + v(linha, "TAG");

    p.vazao = v(linha, "VAZAO_NOMINAL") + blank + u.q;
    p.amt = v(linha, "ALTURA_MANOMETRICA_TOTAL") + blank + u.h;
    p.npsh = v(linha, "NPSH_REQUERIDO") + blank + u.h;
    p.rendimento = v(linha, "RENDIMENTO_NOMINAL") + QStringLiteral(" %");
    p.liquido = v(linha, "LIQUIDO_BOMBEAR");
    p.temperatura = v(linha, "TEMPERATURA_OPERACAO") + QStringLiteral(" C");
    p.densidade = v(linha, "DENSIDADE") + QStringLiteral(" Kgf/dm3");
    p.velocidade = v(linha, "ROTACAO_NOMINAL") + QStringLiteral(" rpm");
    p.viscosidade = v(linha, "VISCOSIDADE") + blank + v(linha, "VISCOSIDADE_UNIDADE");
    p.potencia = v(linha, "POTENCIA_ABSORVIDA_NOMINAL") + blank + u.p;
    p.motor = v(linha, "MOTOR_RECOMENDADO") + blank + u.p;

    const QString modelo = v(linha, "MODELO"), tamanho = v(linha, "TAMANHO");
    const auto constr = db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                                  {modelo, tamanho});
    p.construcao = v(constr, "CARCACA_MONTAGEM");
    p.mancais = v(constr, "MANCAIS_TIPO");
    p.lubrificacao = v(constr, "MANCAIS_LUBRIFICACAO");

    const QString linhaModelo = tr("Conjunto Moto Bomba Modelo:") + blank + modelo + blank + tamanho;
    const QString familia = v(linha, "TIPO_DATASHEET");
    const QString mm = QStringLiteral(" mm");
    if (familia == QLatin1String("H")) {
        const auto h = linhaFamilia(db, QStringLiteral("HORIZONTAL"), l);
        p.modelo = linhaModelo;
        p.succaoDiam = v(h, "FLANGE_SUCCAO_DIAM_HOR");
        p.succaoPosicao = v(h, "FLANGE_SUCCAO_POSICAO_HOR");
        p.succaoClasse = v(h, "FLANGE_SUCCAO_CLASSE_HOR");
        p.succaoNorma = v(h, "FLANGE_SUCCAO_NORMA_HOR");
        p.recalqueDiam = v(h, "FLANGE_DESCARGA_DIAM_HOR");
        p.recalquePosicao = v(h, "FLANGE_DESCARGA_POSICAO_HOR");
        p.recalqueClasse = v(h, "FLANGE_DESCARGA_CLASSE_HOR");
        p.recalqueNorma = v(h, "FLANGE_DESCARGA_NORMA_HOR");
        p.carcaca = v(h, "MATL_CORPO_HOR");
        p.rotor = v(h, "MATL_ROTOR_HOR");
        p.eixo = v(h, "MATL_EIXO_HOR");
        p.luva = v(h, "MATL_LUVA_PROTETORA_EIXO_HOR");
        p.anel = v(h, "MATL_ANEL_DESGASTE_CORPO_HOR");
        if (h)
            p.diametroRotor = diametroDuplo(f, h->value(QStringLiteral("ROTOR_DIA_PROJ_INT_HOR")),
                                            h->value(QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR")));
    } else if (familia == QLatin1String("S")) {
        const auto s = linhaFamilia(db, QStringLiteral("SUBMERSA"), l);
        p.modelo = linhaModelo;
        p.recalqueDiam = v(s, "DIAM_BOCA_ROSQUEADA_SUBSA");
        p.recalquePosicao = QStringLiteral("VERTICAL");
        p.carcaca = v(s, "MATL_CORPO_BOMBA_SUBSA");
        p.rotor = v(s, "MATL_ROTOR_BOMBA_SUBSA");
        p.eixo = v(s, "MATL_EIXO_BOMBA_SUBSA");
        p.luva = v(s, "MATL_LUVA_MANCAL_SUBSA");
        if (s)
            p.diametroRotor = v(s, "DIAM_ROTOR_PROJETO") + mm;
    } else if (familia == QLatin1String("L")) {
        const auto pl = linhaFamilia(db, QStringLiteral("POLPA"), l);
        p.modelo = linhaModelo;
        if (pl)
            p.diametroRotor = v(pl, "ROTOR_DIAMETRO") + mm;
    } else if (familia == QLatin1String("V")) {
        const auto vt = linhaFamilia(db, QStringLiteral("VERTICAIS"), l);
        p.modelo = linhaModelo;
        p.succaoDiam = v(vt, "FLANGE_SUC_DIA_VER");
        p.succaoPosicao = v(vt, "FLANGE_SUC_POSICAO_VER");
        p.succaoClasse = v(vt, "FLANGE_SUC_CLASS_VER");
        p.succaoNorma = v(vt, "FLANGE_SUC_NORMA_VER");
        p.recalqueDiam = v(vt, "FLANGE_DESC_DIA_VER");
        p.recalquePosicao = v(vt, "FLANGE_DESC_POSICAO_VER");
        p.recalqueClasse = v(vt, "FLANGE_DESC_CLASS_VER");
        p.recalqueNorma = v(vt, "FLANGE_DESC_NORMA_VER");
        p.lubrificacao = v(vt, "MANC_ESCORA_LUBRIF_VER");
        p.carcaca = v(vt, "MATL_CORPO_VER");
        p.rotor = v(vt, "MATL_ROTOR_VER");
        p.eixo = v(vt, "MATL_EIXO_VER");
        p.luva = v(vt, "MATL_LUVA_VER");
        p.anel = v(vt, "MATL_ANEL_DESG_CORPO_VER");
        if (vt)
            p.diametroRotor = diametroDuplo(f, vt->value(QStringLiteral("DIA_ROTOR_PROJ_VER")),
                                            vt->value(QStringLiteral("DIA_ROTOR_PROJ_EXT_VER")));
    } else if (familia == QLatin1String("B")) {
        const auto b = linhaFamilia(db, QStringLiteral("SUBMERSIVEL"), l);
        p.modelo = linhaModelo;
        p.recalqueDiam = v(b, "FLANGE_BOMBA_DIAM_SUBVEL");
        p.recalquePosicao = v(b, "FLANGE_BOMBA_POSICAO_SUBVEL");
        p.recalqueClasse = v(b, "FLANGE_BOMBA_CLASSE_SUBVEL");
        p.recalqueNorma = v(b, "FLANGE_BOMBA_NORMA_SUBVEL");
        p.construcao = v(b, "CARCACA_MONTAGEM_SUBVEL");
        p.carcaca = v(b, "MATL_CORPO_SUBVEL");
        p.rotor = v(b, "MATL_ROTOR_BOMBA_SUBVEL");
        p.eixo = v(b, "MATL_EIXO_SUBVEL");
        p.luva = v(b, "MATL_LUVA_PROT_EIXO_SUBVEL");
        p.anel = v(b, "MATL_ANEL_DESG_CORPO_SUBVEL");
        if (b)
            p.diametroRotor = v(b, "ROTOR_PROJETO_SUBVEL") + mm;
    }

    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY ACESSORIO_PARA_BOMBA"),
                           {l.value(QStringLiteral("NUM_PROPOSTA")), l.value(QStringLiteral("VERSAO_PROPOSTA")),
                            l.value(QStringLiteral("LINHA_PROPOSTA"))});
    while (q.next())
        p.escopo << q.value(0).toString();
    return p;
}

} // namespace

ConsultaProposta leConsultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                                    const std::function<QString(const QString&)>& traduz)
{
    ConsultaProposta c;
    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    const PadraoUnidades u = lePadraoUnidades(db, campo(prop, QStringLiteral("NOME_PADRAO_UNITARIO")));

    QString sql = QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
    QVariantList valores{chave.numero, chave.versao};
    if (linha != 0) {
        sql += QStringLiteral(" AND LINHA_PROPOSTA = ?");
        valores << linha;
    }
    sql += QStringLiteral(" ORDER BY LINHA_PROPOSTA");
    // The lines are read whole before the rows of each page are (no statement runs while a
    // result is walked).
    std::vector<QSqlRecord> linhas;
    {
        QSqlQuery q = db::exec(db, sql, valores);
        while (q.next())
            linhas.push_back(q.record());
    }
    for (const QSqlRecord& l : linhas)
        c.paginas.push_back(lePagina(db, l, prop, u, traduz));

    if (c.paginas.empty()) {
        if (linha != 0)
            c.aviso = Mensagem("O item %1 da proposta %2 revisão %3 não foi encontrado.")
                          .arg(linha)
                          .arg(chave.numero)
                          .arg(chave.versao);
        else
            c.aviso = Mensagem("A proposta %1 versão %2 não tem linhas.").arg(chave.numero).arg(chave.versao);
    }
    return c;
}

relatorio::Relatorio relatorioConsulta(const ConsultaProposta& c, const QString& aviso)
{
    using relatorio::fonte;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("qrConsulta_Prop");
    r.titulo = QStringLiteral("Consulta Proposta");
    r.papel = relatorio::Papel::A4;
    r.linhas = c.paginas.empty() ? 1 : int(c.paginas.size());

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte modelo = fonte(12, true);
    const relatorio::Fonte titulo = fonte(12, true, false, true);

    relatorio::Banda b;
    b.nome = QStringLiteral("DetailBand1");
    b.altura = 276.8;

    if (c.paginas.empty()) {
        b.caixa(QStringLiteral("qrlAviso"), relatorio::TipoItem::Texto, 0, 0, 190, 0, aviso, modelo).quebra = true;
        r.detalhe = std::move(b);
        return r;
    }

    // References and model.
    b.texto(QStringLiteral("qrlNRef"), 0, 0, {}, normal);
    b.texto(QStringLiteral("qrlSRef"), 54.5, 0, {}, normal);
    b.texto(QStringLiteral("qrlData"), 137.6, 0, {}, normal);
    b.texto(QStringLiteral("qrlItem"), 0, 5.3, {}, normal);
    b.texto(QStringLiteral("qrlQuantidade"), 54.5, 5.3, {}, normal);
    b.texto(QStringLiteral("qrlTag"), 137.6, 4.2, {}, normal);
    b.texto(QStringLiteral("qrlModelo"), 0, 15.9, {}, modelo);

    struct Campo {
        const char* nome;
        double y;
        const char* legenda;
    };
    const auto secao = [&](const char* nome, double x, double y, const char* legenda) {
        b.rotulo(QString::fromLatin1(nome), x, y, QString::fromUtf8(legenda), titulo);
    };
    const auto campos = [&](double xLegenda, double xValor, std::initializer_list<Campo> lista) {
        for (const Campo& cp : lista) {
            const QString nome = QString::fromLatin1(cp.nome);
            b.rotulo(nome + QStringLiteral("Leg"), xLegenda, cp.y, QString::fromUtf8(cp.legenda), normal);
            b.texto(nome, xValor, cp.y, {}, normal);
        }
    };

    secao("qrlDadosOperacionais", 0, 26.5, "Dados Operacionais");
    campos(0, 36.5,
           {{"qrlVazao", 31.8, "Vazão"},
            {"qrlAmt", 37.0, "Amt"},
            {"qrlNpsh", 42.3, "NPSH (Requerido)"},
            {"qrlRendimento", 47.6, "Rendimento"},
            {"qrlDiamRotor", 52.9, "Diam.Rotor Projeto"},
            {"qrlLiquido", 58.2, "Líquido Bombeado"},
            {"qrlTemperatura", 63.5, "Temperatura"},
            {"qrlDensidade", 68.8, "Densidade"},
            {"qrlVelocidade", 74.1, "Velocidade"},
            {"qrlViscosidade", 79.4, "Viscosidade"},
            {"qrlPotencia", 84.7, "Potência Consumida"},
            {"qrlMotor", 90.0, "Motor Recomendado"}});

    secao("qrlDadosConstrutivos", 95.2, 26.5, "Dados Construtivos");
    campos(95.2, 124.4,
           {{"qrlSuccaoDiam", 31.8, "Diam. Sucção"},
            {"qrlSuccaoPosicao", 37.0, "Posição"},
            {"qrlSuccaoClasse", 42.3, "Classe Pressão"},
            {"qrlSuccaoNorma", 47.6, "Norma"},
            {"qrlRecalqueDiam", 52.9, "Diam. Recalque"},
            {"qrlRecalquePosicao", 58.2, "Posição"},
            {"qrlRecalqueClasse", 63.5, "Classe Pressão"},
            {"qrlRecalqueNorma", 68.8, "Norma"},
            {"qrlConstrucao", 74.1, "Construção"},
            {"qrlMancais", 79.4, "Mancais"},
            {"qrlLubrificacao", 84.7, "Lubrificação"}});

    secao("qrlMateriais", 0, 100.5, "Materiais");
    campos(0, 37.0,
           {{"qrlCarcaca", 105.8, "Carcaça"},
            {"qrlRotor", 111.1, "Rotor"},
            {"qrlEixo", 116.4, "Eixo"},
            {"qrlLuva", 121.7, "Luva"},
            {"qrlAnel", 127.0, "Anel de Desgaste"}});

    secao("qrlEscopoTitulo", 0, 137.6, "Escopo");

    const std::vector<PaginaConsulta> paginas = c.paginas;
    r.antesDetalhe = [paginas](relatorio::Banda& banda, int linha, const relatorio::InfoPagina&) {
        const PaginaConsulta& p = paginas.at(size_t(linha));
        const auto poe = [&](const char* nome, const QString& valor) { banda.item(QString::fromLatin1(nome)).com(valor); };
        poe("qrlNRef", p.nRef);
        poe("qrlSRef", p.sRef);
        poe("qrlData", p.data);
        poe("qrlItem", p.item);
        poe("qrlQuantidade", p.quantidade);
        poe("qrlTag", p.tag);
        poe("qrlModelo", p.modelo);
        poe("qrlVazao", p.vazao);
        poe("qrlAmt", p.amt);
        poe("qrlNpsh", p.npsh);
        poe("qrlRendimento", p.rendimento);
        poe("qrlDiamRotor", p.diametroRotor);
        poe("qrlLiquido", p.liquido);
        poe("qrlTemperatura", p.temperatura);
        poe("qrlDensidade", p.densidade);
        poe("qrlVelocidade", p.velocidade);
        poe("qrlViscosidade", p.viscosidade);
        poe("qrlPotencia", p.potencia);
        poe("qrlMotor", p.motor);
        poe("qrlSuccaoDiam", p.succaoDiam);
        poe("qrlSuccaoPosicao", p.succaoPosicao);
        poe("qrlSuccaoClasse", p.succaoClasse);
        poe("qrlSuccaoNorma", p.succaoNorma);
        poe("qrlRecalqueDiam", p.recalqueDiam);
        poe("qrlRecalquePosicao", p.recalquePosicao);
        poe("qrlRecalqueClasse", p.recalqueClasse);
        poe("qrlRecalqueNorma", p.recalqueNorma);
        poe("qrlConstrucao", p.construcao);
        poe("qrlMancais", p.mancais);
        poe("qrlLubrificacao", p.lubrificacao);
        poe("qrlCarcaca", p.carcaca);
        poe("qrlRotor", p.rotor);
        poe("qrlEixo", p.eixo);
        poe("qrlLuva", p.luva);
        poe("qrlAnel", p.anel);
        // The scope places: 25 in the first column, the rest in a second one beside it.
        for (int i = 0; i < int(p.escopo.size()); ++i) {
            const double x = i < kLugaresEscopo ? 0.0 : 95.2;
            const double y = 142.9 + 5.29 * (i % kLugaresEscopo);
            banda.texto(QStringLiteral("qrlEscopo%1").arg(i + 1), x, y, p.escopo.at(i), relatorio::fonte(10));
        }
    };
    r.detalhe = std::move(b);
    return r;
}

relatorio::Documento consultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                      const relatorio::Medidor* medidor)
{
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    const auto traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    const ConsultaProposta c = leConsultaProposta(db, chave, linha, traduz);
    relatorio::Relatorio r = relatorioConsulta(c, c.aviso.texto(traduz));
    relatorio::Opcoes o; // the fixed captions print in Portuguese
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
