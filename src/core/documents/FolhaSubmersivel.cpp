// The full data sheet of a submersible pump line: one A4 page per line with the header, the
// service conditions, the driver data of the line's motor row and its catalogue data, the
// materials and construction data, a list of twelve scope items and the set's weight.
#include "documents/FolhaAcessorios.h"
#include "documents/FolhasDados.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"

#include "db/Sql.h"

#include <iterator>
#include <optional>

namespace vortiga::documentos {

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::fonte;
using relatorio::TipoItem;

using folhasVB::kLegenda;
using folhasVB::kValor;

const QString kFendrix = QStringLiteral("TORVEGOLT FENDRIX");

// The list lines: qrlAceB01..12 in the first column; a line whose scope rows do not fit there (the
// list prints fourteen kinds) goes on in a second column, qrlAceB13..24.
const QStringList& nomesLista()
{
    static const QStringList n = folhasVB::nomesDaLista(QStringLiteral("qrlAceB"), 24);
    return n;
}

// A caption that ends just before the value it names: right-aligned in a box ending a little
// before `xValor`, so a longer translation grows to the left instead of over the value.
relatorio::Item& legendaAntes(Banda& b, const QString& nome, double xValor, double y, double largura, const QString& legenda,
                   const relatorio::Fonte& f = kLegenda)
{
    const double fim = xValor - 1.2;
    return b.caixa(nome, TipoItem::Rotulo, fim - largura, y, largura, 4.5, legenda, f, Alinhamento::Direita);
}

void secaoTitulo(Banda& b, const QString& nome, double x, double y, const char* titulo)
{
    b.rotulo(nome, x, y, QString::fromUtf8(titulo), fonte(12, true, false, true));
}

// One side of a row of sections 1 and 2: caption, value and unit. A unit starting with "=" is a
// unit caption of the proposal's standard.
struct Lado {
    const char* chave;
    const char* legenda;
    const char* unidade;
    double y;
};

const Lado kCondicoes[] = {
    {"Liquido", "Líquido Bombeado", "", 61.8},
    {"DiamSolidos", "Diam.Máx.Sólidos", "mm", 66.1},
    {"Temperatura", "Temperatura", "°C", 70.4},
    {"PesoEspecifico", "Peso Específico", "=PE", 74.7},
    {"Viscosidade", "Viscosidade", "=V", 79.0}, // the unit the line keeps it in, filled with the page
    {"Vazao", "Vazão Nominal", "=Q", 83.0},
    {"Altura", "Altura Manométrica", "=H", 87.3},
    {"Submergencia", "Submergência Mínima", "mm", 91.6},
    {"Rotacao", "Rotação Nominal", "rpm", 95.9},
    {"Rendimento", "Rendimento", "%", 100.2},
    {"PotConsumida", "Potência Consumida", "=P", 104.5},
    {"MotorRecomendado", "Motor Recomendado", "=P", 108.9},
    {"AmtShutoff", "AMT Shut-off", "=H", 113.1},
};

const Lado kAcionador[] = {
    {"TipoDkn", "Tipo (DKN)", "", 61.8},
    {"PotNominal", "Potência Nominal", "=P", 66.1},
    {"NumPolos", "Num Polos", "", 70.4},
    {"NumFases", "Número de Fases", "", 74.7},
    {"Frequencia", "Frequência", "Hz", 79.0},
    {"Tensao", "Tensão de Operação", "V", 83.0},
    {"Enrolamento", "Enrolamento", "V", 87.3},
    {"Ligacao", "Ligação", "", 91.6},
    {"Corrente", "Corrente Nominal", "A", 95.9},
    {"Rendimento100", "Rendimento 100% Carga", "%", 100.2},
    {"FatorPotencia", "F.Potência 100% Carga", "", 104.5},
    {"ClasseIsolacao", "Classe de Isolação", "", 108.9},
    {"ClasseProtecao", "Classe de Proteção", "", 113.1},
    {"TipoPartida", "Tipo de Partida", "", 117.1},
};

QString unidadeDoPadrao(const QString& c, const PadraoUnidades& p)
{
    if (c == QLatin1String("Q"))
        return p.q;
    if (c == QLatin1String("H"))
        return p.h;
    if (c == QLatin1String("P"))
        return p.p;
    if (c == QLatin1String("V"))
        return {};
    return p.pe;
}

void poeLados(Banda& b, const Lado* lados, std::size_t n, double xLegenda, double xValor, double xUnidade,
              const PadraoUnidades& p)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Lado& l = lados[i];
        const QString k = QString::fromLatin1(l.chave);
        const QString u = QString::fromUtf8(l.unidade);
        b.rotulo(QStringLiteral("lbl") + k, xLegenda, l.y, QString::fromUtf8(l.legenda), kLegenda);
        b.texto(QStringLiteral("val") + k, xValor, l.y, {}, kValor);
        if (u.startsWith(QLatin1Char('=')))
            b.texto(QStringLiteral("uni") + k, xUnidade, l.y, unidadeDoPadrao(u.mid(1), p), kLegenda);
        else if (!u.isEmpty())
            b.rotulo(QStringLiteral("uni") + k, xUnidade, l.y, u, kLegenda);
    }
}

Banda desenhoSubmersivel(const PadraoUnidades& p)
{
    Banda b{QStringLiteral("DSheet_BPD"), relatorio::TipoBanda::Detalhe, 268.0, {}};
    figurasDaFolha(b);

    // Header and model band.
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 34.7, 7.9, 111.5, 6.5,
            QStringLiteral("FOLHA DE DADOS - BOMBA SUBMERSÍVEL"), fonte(14, true), Alinhamento::Centro);
    b.quadro(QStringLiteral("qrsCabecalho"), 2.9, 24.1, 183.4, 23.0, 3);
    const struct {
        const char* nome;
        const char* legenda;
        double x, y, xValor;
    } cabecalho[] = {
        {"Cliente", "CLIENTE", 4.6, 24.8, 33.7}, {"Referencia", "REFERÊNCIA", 4.6, 30.1, 33.7},
        {"Item", "ITEM", 4.6, 35.4, 33.7},       {"Qtde", "QTDE", 4.6, 41.0, 33.7},
        {"Tag", "TAG:", 102.5, 35.4, 116.1},     {"Proposta", "PROPOSTA Nº", 102.5, 41.0, 130.0},
    };
    for (const auto& c : cabecalho) {
        b.rotulo(QStringLiteral("lbl") + QLatin1String(c.nome), c.x, c.y, QString::fromUtf8(c.legenda), kValor);
        b.texto(QStringLiteral("val") + QLatin1String(c.nome), c.xValor, c.y, {}, kValor);
    }
    b.quadro(QStringLiteral("qrsModelo"), 2.9, 47.6, 183.4, 6.6, 3);
    legendaAntes(b, QStringLiteral("lblModelo"), 82.4, 48.0, 75.0, QStringLiteral("MODELO DA BOMBA:"), fonte(12, true));
    b.texto(QStringLiteral("valModelo"), 82.4, 48.6, {}, kLegenda);
    b.texto(QStringLiteral("valTamanho"), 129.6, 48.6, {}, kLegenda);
    b.texto(QStringLiteral("valModeloMotor"), 154.5, 48.6, {}, kValor);

    // 1- Service conditions and 2- Driver data, in one frame.
    b.quadro(QStringLiteral("qrsCondicoes"), 3.0, 54.9, 183.2, 67.5);
    secaoTitulo(b, QStringLiteral("lblSecao1"), 3.3, 55.6, "1- Condições de Serviço:");
    secaoTitulo(b, QStringLiteral("lblSecao2"), 102.9, 56.6, "2- Dados do Acionador:");
    poeLados(b, kCondicoes, std::size(kCondicoes), 4.6, 61.8, 84.3, p);
    poeLados(b, kAcionador, std::size(kAcionador), 104.2, 151.8, 171.6, p);

    // 3- Materials.
    b.quadro(QStringLiteral("qrsMateriais"), 2.9, 122.8, 183.4, 20.6);
    secaoTitulo(b, QStringLiteral("lblSecao3"), 3.3, 124.4, "3- Materiais:");
    const struct {
        const char* chave;
        const char* legenda;
        const char* coluna;
        double xLegenda, xValor, y;
    } materiais[] = {
        {"CorpoBomba", "Corpo Bomba/Motor", "MATL_CORPO_SUBVEL", 3.6, 44.6, 129.3},
        {"RotorBomba", "Rotor", "MATL_ROTOR_BOMBA_SUBVEL", 104.2, 138.9, 129.3},
        {"AnelCorpo", "Anel Desgaste Corpo", "MATL_ANEL_DESG_CORPO_SUBVEL", 3.6, 44.6, 133.6},
        {"AnelRotor", "Anel Desgaste Rotor", "MATL_ANEL_DESG_ROTOR_SUBVEL", 104.2, 138.9, 133.6},
        {"EixoBomba", "Eixo da Bomba", "MATL_EIXO_SUBVEL", 3.6, 44.6, 138.2},
        {"LuvaProtetora", "Luva Protetora Eixo", "MATL_LUVA_PROT_EIXO_SUBVEL", 104.2, 138.9, 138.2},
    };
    for (const auto& m : materiais) {
        b.rotulo(QStringLiteral("lbl") + QLatin1String(m.chave), m.xLegenda, m.y, QString::fromUtf8(m.legenda), kLegenda);
        b.texto(QLatin1String(m.coluna), m.xValor, m.y, {}, kValor);
    }

    // 4- Construction data.
    b.quadro(QStringLiteral("qrsConstrutivos"), 2.9, 144.2, 183.4, 51.1);
    secaoTitulo(b, QStringLiteral("lblSecao4"), 4.6, 144.9, "4- Dados Construtivos:");
    const struct {
        const char* nome;
        const char* legenda;
        double x, y;
    } legendas4[] = {
        {"lblEstagios", "Número de Estágios", 3.6, 150.2},
        {"lblBocalBomba", "Bocal de Descarga(Bomba)", 3.6, 154.8},
        {"lblNormaBomba", "Norma/Classe/Posição", 81.7, 154.8},
        {"lblBocalCurva", "Bocal de Descarga(Curva)", 3.6, 159.1},
        {"lblNormaCurva", "Norma/Classe/Posição", 81.7, 159.1},
        {"lblCarcaca", "Carcaça Bipartida/Montagem", 3.6, 163.4},
        {"lblRotorTipo", "Rotor Tipo/Entrada/Fluxo", 3.6, 168.0},
        {"lblRotorDiametro", "Rotor Diâmetro (mm)", 3.6, 172.3},
        {"lblMancais", "Mancais Tipo/Lubrificação", 3.6, 176.6},
        {"lblVedacaoSuperior", "Vedação Superior do Eixo", 3.6, 181.2},
        {"lblVedacaoInferior", "Vedação Inferior do Eixo", 3.6, 185.5},
        {"lblPintura", "Pintura", 3.6, 189.8},
    };
    for (const auto& l : legendas4)
        b.rotulo(QLatin1String(l.nome), l.x, l.y, QString::fromUtf8(l.legenda), kLegenda);
    legendaAntes(b, QStringLiteral("lblMaximo"), 77.4, 172.3, 14.0, QStringLiteral("Máximo:"));
    legendaAntes(b, QStringLiteral("lblMinimo"), 111.8, 172.3, 20.0, QStringLiteral("Mínimo:"));
    legendaAntes(b, QStringLiteral("lblProjeto"), 143.9, 172.3, 20.0, QStringLiteral("Projeto:"))
        .noContexto(kContextoDiametroRotor);
    const struct {
        const char* nome;
        double x, y;
    } valores4[] = {
        {"NUM_ESTAGIOS_CON", 62.8, 150.2},
        {"FLANGE_BOMBA_DIAM_SUBVEL", 62.8, 154.8},
        {"FLANGE_BOMBA_NORMA_SUBVEL", 118.4, 154.8},
        {"FLANGE_BOMBA_CLASSE_SUBVEL", 139.9, 154.8},
        {"FLANGE_BOMBA_POSICAO_SUBVEL", 160.7, 154.8},
        {"FLANGE_CURVA_DIAM_SUBVEL", 62.8, 159.1},
        {"FLANGE_CURVA_NORMA_SUBVEL", 118.4, 159.1},
        {"FLANGE_CURVA_CLASSE_SUBVEL", 140.9, 159.1},
        {"FLANGE_CURVA_POSICAO_SUBVEL", 160.7, 159.1},
        {"CARCACA_TIPO", 62.8, 163.4},
        {"CARCACA_MONTAGEM", 118.4, 163.4},
        {"ROTOR_TIPO_CON", 62.8, 168.0},
        {"ROTOR_ENTRADA", 97.2, 168.0},
        {"ROTOR_FLUXO_CON", 131.6, 168.0},
        {"DIAM_ROTOR_INTERNO_MAX", 77.4, 172.3},
        {"DIAM_ROTOR_INTERNO_MIN", 111.8, 172.3},
        {"ROTOR_PROJETO_SUBVEL", 143.9, 172.3},
        {"MANCAIS_TIPO", 62.8, 176.6},
        {"MANCAIS_LUBRIFICACAO", 97.2, 176.6},
        {"VEDACAO_SUPERIOR_SUBVEL", 62.8, 181.2},
        {"VEDACAO_INFERIOR_SUBVEL", 62.8, 185.5},
        {"valPintura", 62.8, 189.8},
    };
    for (const auto& v : valores4)
        b.texto(QLatin1String(v.nome), v.x, v.y, {}, kValor);

    // 5- Accessories: twelve lines, then a second column of twelve.
    b.quadro(QStringLiteral("qrsAcessorios"), 3.7, 196.1, 183.1, 61.6);
    secaoTitulo(b, QStringLiteral("lblSecao5"), 4.6, 196.8, "5- Acessórios:");
    const double ys[] = {201.7, 206.4, 211.0, 215.6, 220.3, 224.9, 229.5, 234.2, 238.8, 243.1, 248.0, 252.3};
    for (int i = 0; i < 24; ++i)
        b.texto(nomesLista()[i], i < 12 ? 4.6 : 95.5, ys[i % 12], {}, kLegenda);

    // 6- Weights.
    b.quadro(QStringLiteral("qrsPesos"), 3.4, 258.2, 183.4, 8.5);
    secaoTitulo(b, QStringLiteral("lblSecao6"), 4.0, 259.0, "6- Pesos:");
    b.rotulo(QStringLiteral("lblTotalConjunto"), 71.8, 261.3, QStringLiteral("Total do Conjunto"), kLegenda);
    b.caixa(QStringLiteral("valPeso"), TipoItem::Texto, 95.5, 260.9, 20.6, 4.5, {}, kValor, Alinhamento::Direita);
    b.rotulo(QStringLiteral("uniPeso"), 117.1, 261.3, QStringLiteral("Kg"), kLegenda);
    return b;
}

// The text a scope row adds to the list: the name of its kind (nomeDoTipo, translated) with the
// attributes the list shows; nothing for a kind the list does not print.
std::optional<QString> textoDaLista(const AmbienteFolhas& a, const QSqlRecord& r, precos::RegraPreco regra)
{
    const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
    if (tipo == QLatin1String("OUTROS1") || tipo == QLatin1String("OUTROS2"))
        return nomeDoAcessorioImpresso(r, QStringLiteral("B"), regra, a.formato, a.traduz);
    const auto ca = [&a, &r](int n) { return a.valor(r, QStringLiteral("CA%1").arg(n)); };
    // The attributes after the name, by kind: each figure with its unit (a length in metres, a
    // power, a voltage, a current), a text as it is, none left empty.
    QStringList partes;
    const auto poe = [&partes](const QString& parte) {
        if (!parte.trimmed().isEmpty())
            partes << parte.trimmed();
    };
    if (tipo == QLatin1String("KIT"))
        poe(ca(2));
    else if (tipo == QLatin1String("CORRENTE"))
        poe(comUnidade(ca(2), QStringLiteral("m")));
    else if (tipo == QLatin1String("CABO")) {
        poe(comUnidade(ca(2), QStringLiteral("m")));
        poe(ca(3));
    } else if (tipo == QLatin1String("MANGUEIRA"))
        poe(comUnidade(ca(2), QStringLiteral("m")));
    else if (tipo == QLatin1String("CHAVE DE PARTIDA")) {
        poe(comUnidade(ca(3), QStringLiteral("CV")));
        poe(comUnidade(ca(4), QStringLiteral("V")));
        poe(comUnidade(ca(5), QStringLiteral("A")));
    } else if (tipo == QLatin1String("CHAVE BOIA")) {
        poe(comUnidade(ca(3), QStringLiteral("V")));
        poe(comUnidade(ca(5), QStringLiteral("A")));
    } else if (tipo != QLatin1String("CABO CONTROLE") && tipo != QLatin1String("SENSOR NIVEL OLEO") &&
             tipo != QLatin1String("SENSOR DE UMIDADE") && tipo != QLatin1String("SENSOR TERMICO") &&
             tipo != QLatin1String("DESENHOS") && tipo != QLatin1String("TESTES E ENSAIOS"))
        return std::nullopt;
    partes.prepend(folhasVB::traduzido(a.traduz, nomeDoTipo(tipo)));
    return partes.join(QLatin1Char(' '));
}

// What the page of a FENDRIX package set (pump and motor one item) leaves out (deixaDeFora): the
// motor data its motor row does not hold, the pump parts it has none of. The rows whose values it
// may hold print whole when they do: the absorbed power every page prints, the set's weight.
const std::vector<LinhaDaPagina>& ocultosFendrix()
{
    static const std::vector<LinhaDaPagina> linhas = {
        {{"valModeloMotor"}},
        {{"lblRendimento", "valRendimento", "uniRendimento"}},
        {{"lblPotConsumida", "valPotConsumida", "uniPotConsumida"}, true},
        {{"lblTipoDkn", "valTipoDkn"}},
        {{"lblNumPolos", "valNumPolos"}},
        {{"lblEnrolamento", "valEnrolamento", "uniEnrolamento"}},
        {{"lblLigacao", "valLigacao"}},
        {{"lblCorrente", "valCorrente", "uniCorrente"}},
        {{"lblRendimento100", "valRendimento100", "uniRendimento100"}},
        {{"lblFatorPotencia", "valFatorPotencia"}},
        {{"lblClasseIsolacao", "valClasseIsolacao"}},
        {{"lblClasseProtecao", "valClasseProtecao"}},
        {{"lblTipoPartida", "valTipoPartida"}},
        {{"lblAnelCorpo", "MATL_ANEL_DESG_CORPO_SUBVEL"}},
        {{"lblAnelRotor", "MATL_ANEL_DESG_ROTOR_SUBVEL"}},
        {{"lblEixoBomba", "MATL_EIXO_SUBVEL"}},
        {{"lblLuvaProtetora", "MATL_LUVA_PROT_EIXO_SUBVEL"}},
        {{"lblBocalCurva", "FLANGE_CURVA_DIAM_SUBVEL", "lblNormaCurva", "FLANGE_CURVA_NORMA_SUBVEL",
          "FLANGE_CURVA_CLASSE_SUBVEL", "FLANGE_CURVA_POSICAO_SUBVEL"}},
        {{"lblVedacaoInferior", "VEDACAO_INFERIOR_SUBVEL"}},
        {{"lblTotalConjunto", "valPeso", "uniPeso"}, true},
    };
    return linhas;
}

void preparaPagina(const AmbienteFolhas& a, Banda& b, int numero)
{
    const DadosPagina d =
        leDadosPagina(a.db, a.contexto.chave, numero, QStringLiteral("SUBMERSIVEL"), QStringLiteral("B"));
    const Formato& f = a.formato;
    const QSqlRecord& l = d.linha;
    const QSqlRecord* s = d.familia ? &*d.familia : nullptr;
    const QSqlRecord* c = d.construtivos ? &*d.construtivos : nullptr;
    const auto poe = [&b](const QString& nome, const QString& t) { b.item(nome).com(t); };
    // Every stored value in the print language, its numbers in the page's format.
    const auto valor = [&a](const QSqlRecord* r, const QString& coluna) { return a.valor(r, coluna); };

    // The scope rows in key order; the motor row is the first of kind "MOTOR".
    const std::vector<QSqlRecord> acessorios = folhasVB::emOrdemDaChave(d.acessorios);
    const QSqlRecord* motor = nullptr;
    for (const QSqlRecord& r : acessorios)
        if (campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("MOTOR")) {
            motor = &r;
            break;
        }
    // The scope save keeps the motor's code in CA6 (the motor is priced with the pump); a row that
    // names the motor as its item gives that code.
    QString codigoMotor = motor ? campo(*motor, QStringLiteral("CODIGO_SYMIX")) : QString();
    if (motor && codigoMotor.trimmed().isEmpty())
        codigoMotor = campo(*motor, QStringLiteral("CA6"));
    std::optional<QSqlRecord> eletricos, catalogo;
    if (motor) {
        eletricos = db::first(a.db,
                              QStringLiteral("SELECT * FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = ? AND TENSAO_OPERACAO = ?"),
                              {codigoMotor, campo(d.familia, QStringLiteral("TENSAO_OPERACAO"))});
        catalogo = db::first(a.db, QStringLiteral("SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?"),
                             {codigoMotor});
    }
    const QSqlRecord* e = eletricos ? &*eletricos : nullptr;
    const auto doMotor = [&a, motor](int n) { return a.valor(motor, QStringLiteral("CA%1").arg(n)); };
    const bool fendrix = campo(l, QStringLiteral("MODELO")) == kFendrix;

    // Header and model band.
    folhasVB::poeCabecalho(b, a, d);
    poe(QStringLiteral("valModeloMotor"), doMotor(6));

    // 1- Service conditions. The motor's power (recommended and nominal) is the motor row's, in the
    // unit it is held in (potenciaDoAcionador).
    const PotenciaImpressa potenciaMotor =
        potenciaDoAcionador(l, motor ? std::optional<QSqlRecord>(*motor) : std::nullopt, a.contexto.unidades.p, f, a.traduz);
    poe(QStringLiteral("valLiquido"), valor(&l, QStringLiteral("LIQUIDO_BOMBEAR")));
    poe(QStringLiteral("valDiamSolidos"), solidosDaLinha(l, d.construtivos, f, a.traduz));
    poe(QStringLiteral("valTemperatura"), temperaturaImpressa(l, f, a.traduz));
    const FiguraComUnidade pesoEspecifico = pesoEspecificoImpresso(l, a.contexto.unidades, f);
    poe(QStringLiteral("valPesoEspecifico"), pesoEspecifico.figura);
    poe(QStringLiteral("uniPesoEspecifico"), pesoEspecifico.unidade);
    const FiguraComUnidade viscosidade = viscosidadeImpressa(l, f);
    poe(QStringLiteral("valViscosidade"), viscosidade.figura);
    poe(QStringLiteral("uniViscosidade"), viscosidade.unidade);
    poe(QStringLiteral("valVazao"), valor(&l, QStringLiteral("VAZAO_NOMINAL")));
    poe(QStringLiteral("valAltura"), valor(&l, QStringLiteral("ALTURA_MANOMETRICA_TOTAL")));
    poe(QStringLiteral("valSubmergencia"), valor(c, QStringLiteral("SUBMERGENCIA_MIN")));
    poe(QStringLiteral("valRotacao"), valor(&l, QStringLiteral("ROTACAO_NOMINAL")));
    poe(QStringLiteral("valRendimento"), rendimentoImpresso(l, f));
    poe(QStringLiteral("valPotConsumida"), potenciaAbsorvidaImpressa(l, f));
    // The driver's power as every page prints it (potenciaDoAcionador), with its unit.
    const auto poePotencia = [&](const QString& valor, const QString& unidade) {
        poe(valor, potenciaMotor.valor);
        if (!potenciaMotor.valor.isEmpty())
            poe(unidade, potenciaMotor.unidade);
    };
    poePotencia(QStringLiteral("valMotorRecomendado"), QStringLiteral("uniMotorRecomendado"));
    poe(QStringLiteral("valAmtShutoff"),
        folhasVB::numeroDaLinha(f, &l, QStringLiteral("AMT_SHUTOFF"), QStringLiteral("#.00")));

    // 2- Driver data.
    poe(QStringLiteral("valTipoDkn"), doMotor(6));
    poePotencia(QStringLiteral("valPotNominal"), QStringLiteral("uniPotNominal"));
    poe(QStringLiteral("valNumPolos"), valor(s, QStringLiteral("NUM_POLOS")));
    poe(QStringLiteral("valNumFases"), doMotor(10));
    poe(QStringLiteral("valFrequencia"), valor(&l, QStringLiteral("FREQUENCIA")));
    poe(QStringLiteral("valTensao"), fendrix ? doMotor(4) : valor(s, QStringLiteral("TENSAO_OPERACAO")));
    poe(QStringLiteral("valEnrolamento"), doMotor(2));
    poe(QStringLiteral("valLigacao"), valor(e, QStringLiteral("LIGACAO")));
    poe(QStringLiteral("valCorrente"), valor(e, QStringLiteral("CORRENTE_NOMINAL_100")));
    poe(QStringLiteral("valRendimento100"), valor(e, QStringLiteral("EFICIENCIA_100")));
    poe(QStringLiteral("valFatorPotencia"), valor(e, QStringLiteral("FATOR_POTENCIA_100")));
    poe(QStringLiteral("valClasseIsolacao"), doMotor(9));
    poe(QStringLiteral("valClasseProtecao"), doMotor(8));
    poe(QStringLiteral("valTipoPartida"), valor(s, QStringLiteral("TIPO_PARTIDA")));

    // 3- Materials and 4- Construction data.
    for (const char* coluna :
         {"MATL_CORPO_SUBVEL", "MATL_ROTOR_BOMBA_SUBVEL", "MATL_ANEL_DESG_CORPO_SUBVEL", "MATL_ANEL_DESG_ROTOR_SUBVEL",
          "MATL_EIXO_SUBVEL", "MATL_LUVA_PROT_EIXO_SUBVEL", "FLANGE_BOMBA_NORMA_SUBVEL",
          "FLANGE_BOMBA_CLASSE_SUBVEL", "FLANGE_BOMBA_POSICAO_SUBVEL", "FLANGE_CURVA_NORMA_SUBVEL",
          "FLANGE_CURVA_CLASSE_SUBVEL", "FLANGE_CURVA_POSICAO_SUBVEL", "VEDACAO_SUPERIOR_SUBVEL", "VEDACAO_INFERIOR_SUBVEL"})
        poe(QLatin1String(coluna), valor(s, QLatin1String(coluna)));
    // The design diameters, in the order typed, under "Projeto:".
    poe(QStringLiteral("ROTOR_PROJETO_SUBVEL"), diametrosProjeto(QStringLiteral("SUBMERSIVEL"), d.familia, f, a.traduz));
    for (const char* coluna : {"FLANGE_BOMBA_DIAM_SUBVEL", "FLANGE_CURVA_DIAM_SUBVEL"})
        poe(QLatin1String(coluna), a.bocal(s, QLatin1String(coluna)));
    for (const char* coluna : {"NUM_ESTAGIOS_CON", "DIAM_ROTOR_INTERNO_MAX", "DIAM_ROTOR_INTERNO_MIN", "CARCACA_TIPO",
                               "ROTOR_TIPO_CON", "ROTOR_ENTRADA", "ROTOR_FLUXO_CON", "MANCAIS_TIPO", "MANCAIS_LUBRIFICACAO"})
        poe(QLatin1String(coluna), valor(c, QLatin1String(coluna)));
    // The installation the line holds, else the catalogue's mounting.
    poe(QStringLiteral("CARCACA_MONTAGEM"), montagemDaLinha(d.familia, d.construtivos, f, a.traduz));
    const bool especial = campo(d.familia, QStringLiteral("PINTURA_SUBVEL")) == QLatin1String("E");
    poe(QStringLiteral("valPintura"), a.traduz(especial ? QStringLiteral("Especial") : QStringLiteral("Padrão")));

    // 5- Accessories, in the order of the rows.
    for (const QSqlRecord& r : acessorios)
        if (const std::optional<QString> texto = textoDaLista(a, r, d.regra()))
            folhasVB::acrescentaNaLista(b, nomesLista(), *texto);

    // 6- Weight of the set: the motor's catalogue weight; a package set's (pump and motor one item of
    // the catalogue) is the catalogue's weight of its size.
    poe(QStringLiteral("valPeso"), a.valor(catalogo, QStringLiteral("ACESSORIO_PESO")));
    if (fendrix && b.item(QStringLiteral("valPeso")).texto.trimmed().isEmpty())
        poe(QStringLiteral("valPeso"), a.valor(c, QStringLiteral("CONSTRUTIVOS_PESO")));

    if (fendrix) {
        // A package set has one discharge nozzle, the pump's (grupoBocalDaBomba), printed on the
        // pump's row under the one caption; no bend's row.
        const QString grupo = grupoBocalDaBomba(d.familia, true);
        for (const QString& parte : {QStringLiteral("DIAM"), QStringLiteral("NORMA"), QStringLiteral("CLASSE"),
                                    QStringLiteral("POSICAO")}) {
            const QString coluna = QStringLiteral("FLANGE_%1_%2_SUBVEL").arg(grupo, parte);
            poe(QStringLiteral("FLANGE_BOMBA_%1_SUBVEL").arg(parte),
                parte == QLatin1String("DIAM") ? a.bocal(s, coluna) : valor(s, coluna));
        }
        deixaDeFora(b, ocultosFendrix());
        semValorSemLegenda(b, QStringLiteral("lbl"), QStringLiteral("val"), QStringLiteral("uni"));
        b.item(QStringLiteral("lblBocalBomba")).com(QStringLiteral("Bocal de Descarga"));
        b.item(QStringLiteral("lblVedacaoSuperior")).com(QStringLiteral("Vedação"));
    }

    // Long values and translated captions end before their unit, the next value or the frame.
    limitaAosVizinhos(b, a.opcoes());
}

} // namespace

relatorio::Relatorio folhaSubmersivel(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    return folhasVB::folhaPorLinha(a, linhas, QStringLiteral("DSheet_BP"), QStringLiteral("Data Sheet Submersível"),
                                   desenhoSubmersivel(a.contexto.unidades), preparaPagina);
}

} // namespace vortiga::documentos
