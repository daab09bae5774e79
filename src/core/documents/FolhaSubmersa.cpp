// The full data sheet of a submersa (borehole) pump line ("DSheet_SP"): one A4 page per line with
// the service conditions, the materials and the electrical data of the SUBMERSA row and the
// line's motor, the parts and accessories of its scope rows, the weights and the notes.
//
// Fixed captions are translated when the page is laid out; every stored value prints as the
// sheets print values (AmbienteFolhas::valor), the header's names and keys as stored. The unit
// captions are those of the proposal's unit standard. "TORVEGOLT SUBMERSA" lines print a reduced page (see regraTorvegoltSubmersa).
#include "documents/FolhaPolpaSubmersa.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"

#include "db/Sql.h"

#include <algorithm>
#include <array>

namespace vortiga::documentos {

using folhas::ca;
using folhas::Colunas;
using folhas::guardado;
using folhas::kLegenda;
using folhas::kValor;
using folhas::linha;
using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::Item;
using relatorio::TipoItem;

namespace {

const relatorio::Fonte kCabecalho = relatorio::fonte(10, true);
const relatorio::Fonte kSecao = relatorio::fonte(12, true, false, true);

const QString kModeloReduzido = QStringLiteral("TORVEGOLT SUBMERSA");

// A material row of section 2: caption, value item and SUBMERSA column.
struct Material {
    const char* nome;
    const char* legenda;
    const char* coluna;
    double topo;
    bool direita;
};

const std::array<Material, 11> kMateriais{{
    {"CorpoBomba", "Corpo da Bomba", "MATL_CORPO_BOMBA_SUBSA", 107.8, false},
    {"Rotores", "Rotores", "MATL_ROTOR_BOMBA_SUBSA", 112.1, false},
    {"EixoBomba", "Eixo da Bomba", "MATL_EIXO_BOMBA_SUBSA", 116.4, false},
    {"Difusores", "Difusores", "MATL_DIFUSOR_SUBSA", 120.4, false},
    {"BuchaMancal", "Bucha do Mancal", "MATL_BUCHA_MANCAL_SUBSA", 124.7, false},
    {"LuvaMancal", "Luva do Mancal", "MATL_LUVA_MANCAL_SUBSA", 129.0, false},
    {"CorpoMotor", "Corpo do Motor", "MATL_CORPO_MOTOR_SUBSA", 112.1, true},
    {"CamisaEstator", "Camisa Estator", "MATL_CAMISA_ESTATOR_SUBSA", 116.4, true},
    {"EixoMotor", "Eixo do Motor", "MATL_EIXO_MOTOR_SUBSA", 120.4, true},
    {"MancalAxial", "Mancal Axial", "MATL_MANCAL_AXIAL_MOTOR_SUBSA", 124.7, true},
    {"BuchaMancalMotor", "Bucha Mancal Motor", "MATL_BUCHA_MANCAL_MOTOR_SUBSA", 129.0, true},
}};

// What the page of a "TORVEGOLT SUBMERSA" package set (pump and motor one item) leaves out
// (deixaDeFora): what the set has none of, the motor data its motor row does not hold. The rows
// whose values it may hold print whole when they do (a value printed has its caption): the
// absorbed power every page prints, the materials of its row, its motor's power and speed, the
// parts of its scope.
const std::vector<LinhaDaPagina>& ocultosReduzido()
{
    static const std::vector<LinhaDaPagina> linhas = {
        // 1- Service conditions.
        {{"rNpshReq", "vNpshReq", "uNpshReq"}},
        {{"rNpshDisp", "vNpshDisp", "uNpshDisp"}},
        {{"rRendimento", "vRendimento", "uRendimento"}},
        {{"rPotConsumida", "vPotConsumida", "uPotConsumida"}, true},
        // 2- Materials.
        {{"rMatCorpoBomba", "vMatCorpoBomba"}, true},
        {{"rMatRotores", "vMatRotores"}, true},
        {{"rMatEixoBomba", "vMatEixoBomba"}, true},
        {{"rMatDifusores", "vMatDifusores"}, true},
        {{"rMatBuchaMancal", "vMatBuchaMancal"}, true},
        {{"rMatLuvaMancal", "vMatLuvaMancal"}, true},
        {{"rMatCorpoMotor", "vMatCorpoMotor"}, true},
        {{"rMatCamisaEstator", "vMatCamisaEstator"}, true},
        {{"rMatEixoMotor", "vMatEixoMotor"}, true},
        {{"rMatMancalAxial", "vMatMancalAxial"}, true},
        {{"rMatBuchaMancalMotor", "vMatBuchaMancalMotor"}, true},
        // 3- Electrical data: the motor row of the set holds its power, voltage, phases and
        // protection (in CA7 to CA9, which the page of another motor reads as its data at full load).
        {{"rPotenciaMotor", "vPotenciaMotor", "uPotenciaMotor"}, true},
        {{"rRotacaoMotor", "vRotacaoMotor", "uRotacaoMotor"}, true},
        {{"rTensao", "vTensao", "uTensao"}, true},
        {{"rCorrente100", "vCorrente100", "uCorrente100"}},
        {{"rRendimento100", "vRendimento100", "uRendimento100"}},
        {{"rFPotencia100", "vFPotencia100"}},
        {{"rEnrolamento", "vEnrolamento"}},
        {{"rMetodoPartida", "vMetodoPartida"}},
        // 4- Parts and accessories.
        {{"rAbracadeiras", "vAbracadeirasQtde", "vAbracadeirasDiam", "uAbracadeiras"}, true},
        {{"rEmenda", "vEmendaQtde", "vEmendaTipo"}, true},
        {{"rPresilhas", "vPresilhasQtde"}, true},
        {{"rRele", "vReleQtde", "vReleVolt", "vReleFreq"}, true},
        {{"rCabo", "vCaboQtde", "vCaboBitola", "vCaboCompr"}, true},
        {{"rEletrodos", "vEletrodosQtde"}, true},
        {{"rFio", "vFioQtde", "vFioBitola"}, true},
        // 5- Weights: the set's alone.
        {{"vPesoBomba"}},
        {{"rPesoMotor", "vPesoMotor", "uPesoMotor"}},
        {{"rConjunto", "uConjunto"}},
        // Notes.
        {{"rNota1"}}, {{"rNota2"}}, {{"rNota3"}}, {{"rNota4"}},
    };
    return linhas;
}

Banda bandaSubmersa()
{
    Banda b{QStringLiteral("DSheet_SPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    figurasDaFolha(b);
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 1.0, 8.3, 188.2 - 1.0, 0,
            QStringLiteral("FOLHA DE DADOS - BOMBA SUBMERSA"), relatorio::fonte(14, true), Alinhamento::Centro);

    // Header: its names and keys print as stored.
    b.quadro(QStringLiteral("shpCabecalho"), 1.9, 22.0, 185.7, 23.0, 3);
    b.rotulo(QStringLiteral("rCliente"), 3.3, 23.8, QStringLiteral("CLIENTE"), kCabecalho);
    b.rotulo(QStringLiteral("rReferencia"), 3.3, 29.1, QStringLiteral("REFERÊNCIA"), kCabecalho);
    b.rotulo(QStringLiteral("rItem"), 3.3, 34.4, QStringLiteral("ITEM"), kCabecalho);
    b.rotulo(QStringLiteral("rQtde"), 3.3, 39.7, QStringLiteral("QTDE"), kCabecalho);
    b.rotulo(QStringLiteral("rTag"), 101.5, 34.4, QStringLiteral("TAG"), kCabecalho);
    b.rotulo(QStringLiteral("rProposta"), 101.5, 39.7, QStringLiteral("PROPOSTA Nº"), kCabecalho);
    b.texto(QStringLiteral("vCliente"), 30.8, 23.8, {}, kValor);
    b.texto(QStringLiteral("vReferencia"), 30.8, 29.1, {}, kValor);
    b.texto(QStringLiteral("vItem"), 30.8, 34.4, {}, kValor);
    b.texto(QStringLiteral("vQtde"), 30.8, 39.7, {}, kValor);
    b.texto(QStringLiteral("vTag"), 132.0, 34.4, {}, kValor);
    b.texto(QStringLiteral("vProposta"), 132.0, 39.7, {}, kValor);
    b.quadro(QStringLiteral("shpModelo"), 2.0, 46.0, 185.9, 7.3, 3);
    b.rotulo(QStringLiteral("rModelo"), 3.3, 47.3, QStringLiteral("MODELO DA BOMBA:"), relatorio::fonte(12, true));
    b.texto(QStringLiteral("vModelo"), 55.6, 47.3, {}, kValor);
    b.texto(QStringLiteral("vTamanho"), 105.5, 47.3, {}, kValor);

    // 1- Service conditions.
    b.quadro(QStringLiteral("shpSecao1"), 2.0, 54.2, 185.9, 44.3, 3);
    b.rotulo(QStringLiteral("rSecao1"), 3.3, 54.9, QStringLiteral("1- Condições de Serviço:"), kSecao);
    const Colunas e1{3.3, 56.9, 80.0}, d1{100.2, 145.2, 168.0};
    linha(b, e1, {60.5, "Liquido", "Líquido Bombeado", ""});
    linha(b, d1, {60.5, "Temperatura", "Temperatura", "°C"});
    linha(b, e1, {64.8, "Areia", "Qtde Permissível Areia", "g/m³"});
    b.item(QStringLiteral("vAreia")).com(QStringLiteral("25"));
    linha(b, d1, {64.8, "PesoEspecifico", "Peso Específico", "="});
    linha(b, e1, {69.5, "Vazao", "Vazão Nominal", "="});
    linha(b, d1, {69.5, "Altura", "Altura Manométrica", "="});
    linha(b, e1, {73.8, "NpshReq", "NPSH Requerido", "="});
    linha(b, d1, {73.8, "NpshDisp", "NPSH Disponivel", "="});
    linha(b, e1, {78.4, "Rotacao", "Rotação Nominal", "rpm"});
    linha(b, d1, {78.4, "Rendimento", "Rendimento", "%"});
    linha(b, e1, {82.7, "PotConsumida", "Potência Consumida", "="});
    linha(b, d1, {82.7, "BocaRosqueada", "Boca Rosqueada", ""});
    linha(b, e1, {87.3, "DiamGrupo", "Diam.Máx do Grupo(**)", "mm"});
    linha(b, d1, {87.3, "DiamPoco", "Diam.Min.Poço", "="});
    linha(b, e1, {91.6, "DiamRotores", "Diam.Projeto Rotores", "mm"});
    linha(b, d1, {91.6, "ComprGrupo", "Comprim. do Grupo", "mm"});

    // 2- Materials.
    b.quadro(QStringLiteral("shpSecao2"), 1.9, 100.8, 185.7, 33.6, 3);
    b.rotulo(QStringLiteral("rSecao2"), 3.3, 102.5, QStringLiteral("2- Materiais:"), kSecao);
    b.rotulo(QStringLiteral("rBombeador"), 37.0, 101.5, QStringLiteral("Bombeador"), relatorio::fonte(12, true));
    b.rotulo(QStringLiteral("rMotorEletrico"), 121.7, 102.5, QStringLiteral("Motor Elétrico"), relatorio::fonte(12, true));
    for (const Material& m : kMateriais) {
        const QString n = QString::fromLatin1(m.nome);
        b.rotulo(QStringLiteral("rMat") + n, m.direita ? 100.2 : 3.3, m.topo, QString::fromUtf8(m.legenda), kLegenda);
        b.texto(QStringLiteral("vMat") + n, m.direita ? 144.9 : 56.9, m.topo, {}, kValor);
    }

    // 3- Electrical data.
    b.quadro(QStringLiteral("shpSecao3"), 1.9, 135.7, 185.7, 37.8, 3);
    b.rotulo(QStringLiteral("rSecao3"), 2.6, 136.9, QStringLiteral("3- Características Elétricas:"), kSecao);
    const Colunas e3{3.3, 56.2, 79.4}, d3{99.2, 145.2, 168.0};
    linha(b, e3, {142.5, "PotenciaMotor", "Potência Motor", "="});
    linha(b, d3, {142.5, "RotacaoMotor", "Rotação Nominal", "rpm"});
    linha(b, e3, {146.8, "Corrente", "Corrente", ""});
    linha(b, d3, {146.8, "Frequencia", "Frequência", "Hz"});
    linha(b, e3, {150.8, "Tensao", "Tensão Operação", "V"});
    linha(b, d3, {150.8, "Enrolamento", "Enrolamento", ""});
    linha(b, e3, {155.4, "Corrente100", "Corrente 100% Carga", "A"});
    linha(b, d3, {155.4, "MetodoPartida", "Método Partida", ""});
    linha(b, e3, {159.4, "Rendimento100", "Rendimento 100% Carga", "%"});
    linha(b, e3, {163.7, "FPotencia100", "F.Potência 100% Carga", ""});
    // The kind of current is a caption until a reduced page writes its motor's value there.
    Item& corrente = b.item(QStringLiteral("vCorrente"));
    corrente.tipo = TipoItem::Rotulo;
    corrente.texto = QStringLiteral("TRIFÁSICA");

    // 4- Parts and accessories.
    b.quadro(QStringLiteral("shpSecao4"), 2.1, 174.6, 185.7, 31.2, 3);
    b.rotulo(QStringLiteral("rSecao4"), 2.6, 175.6, QStringLiteral("4- Peças e Acessórios:"), kSecao);
    b.rotulo(QStringLiteral("rAbracadeiras"), 3.3, 181.9, QStringLiteral("Abraçadeiras-Qtde/Diam"), kLegenda);
    b.texto(QStringLiteral("vAbracadeirasQtde"), 56.9, 181.9, {}, kValor);
    b.texto(QStringLiteral("vAbracadeirasDiam"), 70.4, 181.9, {}, kValor);
    b.rotulo(QStringLiteral("uAbracadeiras"), 79.0, 181.9, QStringLiteral("Pol"), kLegenda);
    b.rotulo(QStringLiteral("rEmenda"), 99.2, 181.9, QStringLiteral("Emenda Cabo-Qtde/Tipo"), kLegenda);
    b.texto(QStringLiteral("vEmendaQtde"), 144.9, 181.9, {}, kValor);
    b.texto(QStringLiteral("vEmendaTipo"), 156.8, 181.9, {}, kValor);
    b.rotulo(QStringLiteral("rPresilhas"), 3.3, 186.2, QStringLiteral("Presilhas de Fixação-Qtde"), kLegenda);
    b.texto(QStringLiteral("vPresilhasQtde"), 56.9, 186.2, {}, kValor);
    b.rotulo(QStringLiteral("rRele"), 99.2, 186.2, QStringLiteral("Relé de Nível-Qtde/Volt/Freq"), kLegenda);
    b.texto(QStringLiteral("vReleQtde"), 144.9, 186.2, {}, kValor);
    b.texto(QStringLiteral("vReleVolt"), 157.1, 186.2, {}, kValor);
    b.texto(QStringLiteral("vReleFreq"), 168.3, 186.2, {}, kValor);
    b.rotulo(QStringLiteral("rCabo"), 3.3, 191.2, QStringLiteral("Cabo Adic-Qtde/Bitola/Compr"), kLegenda);
    b.texto(QStringLiteral("vCaboQtde"), 57.2, 191.2, {}, kValor);
    // The gauge has the room of a catalogue gauge ("4X10MM2") at full size before the length; each
    // value's box ends before its neighbour when the page is filled (limitaAosVizinhos).
    b.texto(QStringLiteral("vCaboBitola"), 71.1, 191.2, {}, kValor);
    b.texto(QStringLiteral("vCaboCompr"), 89.0, 191.2, {}, kValor);
    b.rotulo(QStringLiteral("rEletrodos"), 99.2, 191.2, QStringLiteral("Eletrodos Contato-Qtde"), kLegenda);
    b.texto(QStringLiteral("vEletrodosQtde"), 144.9, 191.2, {}, kValor);
    b.rotulo(QStringLiteral("rFio"), 3.3, 195.8, QStringLiteral("Fio para Eletrodos-Qtde/Bitola"), kLegenda);
    b.texto(QStringLiteral("vFioQtde"), 57.2, 195.8, {}, kValor);
    b.texto(QStringLiteral("vFioBitola"), 71.1, 195.8, {}, kValor);
    b.texto(QStringLiteral("vOutros1"), 99.2, 195.8, {}, kLegenda);
    b.texto(QStringLiteral("vOutros1Incluso"), 144.9, 195.8, {}, kValor);
    b.texto(QStringLiteral("vOutros2"), 99.2, 200.1, {}, kLegenda);
    b.texto(QStringLiteral("vOutros2Incluso"), 144.9, 200.1, {}, kValor);

    // 5- Weights.
    b.quadro(QStringLiteral("shpSecao5"), 1.9, 207.2, 185.7, 13.8, 3);
    b.rotulo(QStringLiteral("rSecao5"), 3.3, 208.4, QStringLiteral("5- Pesos:"), kSecao);
    b.rotulo(QStringLiteral("rPesoBomba"), 3.0, 214.6, QStringLiteral("Bomba"), kLegenda);
    b.texto(QStringLiteral("vPesoBomba"), 19.8, 214.6, {}, kValor);
    b.rotulo(QStringLiteral("uPesoBomba"), 46.0, 214.6, QStringLiteral("Kg"), kLegenda);
    b.rotulo(QStringLiteral("rPesoMotor"), 60.2, 214.6, QStringLiteral("Motor"), kLegenda);
    b.texto(QStringLiteral("vPesoMotor"), 72.8, 214.6, {}, kValor);
    b.rotulo(QStringLiteral("uPesoMotor"), 98.6, 214.6, QStringLiteral("Kg"), kLegenda);
    b.rotulo(QStringLiteral("rConjunto"), 112.8, 214.6, QStringLiteral("Conjunto Motor Bomba"), kLegenda);
    b.texto(QStringLiteral("vConjunto"), 152.1, 214.6, {}, kValor);
    b.rotulo(QStringLiteral("uConjunto"), 179.6, 214.6, QStringLiteral("Kg"), kLegenda);

    // Notes.
    b.quadro(QStringLiteral("shpNotas"), 1.9, 221.7, 185.7, 21.7, 3);
    b.rotulo(QStringLiteral("rObs"), 5.0, 222.6, QStringLiteral("OBS"), kSecao);
    b.rotulo(QStringLiteral("rNota1"), 20.2, 229.2, QStringLiteral("(*) Nível Dinâmico"), kValor);
    b.rotulo(QStringLiteral("rNota2"), 53.2, 229.2, QStringLiteral("+ Desnível fora do Poço"), kValor);
    b.rotulo(QStringLiteral("rNota3"), 96.2, 229.2, QStringLiteral("+ Perdas de Carga em toda a linha"), kValor);
    b.rotulo(QStringLiteral("rNota4"), 20.2, 237.5, QStringLiteral("(**) Inclusive Cabo Terminal com Proteção"), kValor);
    return b;
}

// The parts and accessories of section 4: the kind of scope row each prints, and the value item
// where its quantity stands.
const std::pair<const char*, const char*> kPecasDaSecao4[] = {
    {"BRACADEIRA", "vAbracadeirasQtde"}, {"EMENDA", "vEmendaQtde"}, {"PRESILHA", "vPresilhasQtde"},
    {"RELE", "vReleQtde"},               {"CABO", "vCaboQtde"},     {"ELETRODO", "vEletrodosQtde"},
    {"FIO PARA ELETRODO", "vFioQtde"},
};

// Sets a value that prints as written (no translation).
void poeTexto(Banda& b, const QString& nome, const QString& valor)
{
    relatorio::Item& i = b.item(nome);
    i.tipo = TipoItem::Texto;
    i.texto = valor;
}

void preenche(const AmbienteFolhas& a, int numero, Banda& b)
{
    const ChaveProposta& chave = a.contexto.chave;
    const DadosPagina d = leDadosPagina(a.db, chave, numero, QString(), QString());
    // The line's SUBMERSA row, whatever its family letter.
    const std::optional<QSqlRecord> sub =
        db::first(a.db,
                  QStringLiteral("SELECT * FROM SUBMERSA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                  {chave.numero, chave.versao, numero});
    const std::optional<QSqlRecord> lin = d.linha;
    const Formato& f = a.formato;
    const PadraoUnidades& u = a.contexto.unidades;
    auto poe = [&b](const char* nome, const QString& valor) { b.item(QString::fromLatin1(nome)).com(valor); };
    // Every stored value in the print language, its numbers in the page's format.
    auto daLinha = [&](const char* coluna) { return a.valor(lin, QString::fromLatin1(coluna)); };
    auto daSubmersa = [&](const char* coluna) { return a.valor(sub, QString::fromLatin1(coluna)); };
    auto doEscopo = [&](const QSqlRecord& r, int n) { return a.valor(r, QStringLiteral("CA%1").arg(n)); };
    const QString modelo = campo(d.linha, QStringLiteral("MODELO"));
    const bool reduzida = modelo == kModeloReduzido;

    poe("vCliente", campo(d.proposta, QStringLiteral("NOME_FANTASIA")));
    poe("vReferencia", campo(d.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")));
    poe("vItem", guardado(f, lin, QStringLiteral("LINHA_PROPOSTA")));
    poe("vQtde", guardado(f, lin, QStringLiteral("QTD_BOMBAS")));
    poe("vTag", campo(d.linha, QStringLiteral("TAG")));
    poe("vProposta", campo(d.linha, QStringLiteral("NUM_PROPOSTA")));
    poe("vModelo", modelo);
    poe("vTamanho", campo(d.linha, QStringLiteral("TAMANHO")));

    // 1- Service conditions, with the unit standard's captions.
    poe("vLiquido", daLinha("LIQUIDO_BOMBEAR"));
    poe("vTemperatura", temperaturaImpressa(d.linha, f, a.traduz));
    const FiguraComUnidade pesoEspecifico = pesoEspecificoImpresso(d.linha, u, f);
    poe("vPesoEspecifico", pesoEspecifico.figura);
    poe("uPesoEspecifico", pesoEspecifico.unidade);
    poe("vVazao", daLinha("VAZAO_NOMINAL"));
    poe("uVazao", u.q);
    poe("vAltura", daLinha("ALTURA_MANOMETRICA_TOTAL"));
    poe("uAltura", u.h);
    // The NPSH required as the selection shows it: two decimals.
    poe("vNpshReq", npshRequeridoImpresso(d.linha, f));
    poe("uNpshReq", u.h);
    poe("vNpshDisp", daLinha("NPSH_DISPONIVEL"));
    poe("uNpshDisp", u.h);
    poe("vRotacao", daLinha("ROTACAO_NOMINAL"));
    poe("vRendimento", rendimentoImpresso(d.linha, f));
    poe("vPotConsumida", potenciaAbsorvidaImpressa(d.linha, f));
    poe("uPotConsumida", u.p);
    poe("vBocaRosqueada", a.bocal(sub, QStringLiteral("DIAM_BOCA_ROSQUEADA_SUBSA")));
    poe("vDiamGrupo", daSubmersa("DIAM_MAX_CONJ_SUBSA"));
    poe("vDiamPoco", daSubmersa("DIAM_MIN_POCO_SUBSA"));
    poe("uDiamPoco", sub ? unidadeMilimetros(sub->value(QStringLiteral("DIAM_MIN_POCO_SUBSA"))) : QString());
    poe("vDiamRotores", diametrosProjeto(QStringLiteral("SUBMERSA"), sub, f, a.traduz));
    poe("vComprGrupo", daSubmersa("COMPR_TOT_GRUPO_SUBSA"));

    // 2- Materials.
    for (const Material& m : kMateriais)
        b.item(QStringLiteral("vMat") + QString::fromLatin1(m.nome)).com(a.valor(sub, QString::fromLatin1(m.coluna)));

    // 3- Electrical data.
    poe("vFrequencia", daLinha("FREQUENCIA"));
    poe("vTensao", daSubmersa("TENSAO_OPERACAO_SUBSA"));
    poe("vEnrolamento", daSubmersa("ENROLAMENTO_SUBSA"));
    poe("vMetodoPartida", daSubmersa("METODO_PARTIDA_SUBSA"));

    // The driver's power as every page prints it: the motor row's, the line's recommended motor
    // when it has none (potenciaDoAcionador), so that no page leaves blank what another prints.
    {
        std::optional<QSqlRecord> motor;
        for (const QSqlRecord& r : d.acessorios)
            if (campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("MOTOR"))
                motor = r;
        const PotenciaImpressa potencia = potenciaDoAcionador(d.linha, motor, u.p, f, a.traduz);
        poe("vPotenciaMotor", potencia.valor);
        poe("uPotenciaMotor", potencia.unidade);
    }

    // 4- The parts and accessories the line's scope leaves out (no row of their kind on a line whose
    // scope was saved, or a row the client supplies) are named so where their quantity stands, in
    // the words of every page (textoDoFornecedor); a row of their kind fills them below. A package
    // set's reduced page leaves out whole the rows its set has none of.
    if (!reduzida)
        for (const auto& [tipo, valor] : kPecasDaSecao4)
            if (const auto quem = fornecedorDoItem(d.acessorios, QLatin1String(tipo));
                quem && *quem != propostas::Fornecedor::Fabricante)
                poe(valor, textoDoFornecedor(*quem, a.traduz));

    // 3 to 5: the scope rows, in the order they are read.
    QString pesoBomba, pesoMotor;
    for (const QSqlRecord& r : d.acessorios) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        const QString qtde = a.valor(r, QStringLiteral("QUANTIDADE"));
        if (tipo == QLatin1String("BOMBA")) {
            pesoBomba = ca(r, 2);
        } else if (tipo == QLatin1String("MOTOR")) {
            poe("vRotacaoMotor", doEscopo(r, 5));
            poe("vCorrente100", doEscopo(r, 7));
            poe("vRendimento100", doEscopo(r, 8));
            poe("vFPotencia100", doEscopo(r, 9));
            if (reduzida) {
                poeTexto(b, QStringLiteral("vCorrente"), doEscopo(r, 8));
                poe("vTensao", doEscopo(r, 7));
            }
            pesoMotor = ca(r, 2);
        } else if (tipo == QLatin1String("BRACADEIRA")) {
            poe("vAbracadeirasQtde", qtde);
            poe("vAbracadeirasDiam", doEscopo(r, 2));
        } else if (tipo == QLatin1String("EMENDA")) {
            poe("vEmendaQtde", qtde);
            poe("vEmendaTipo", doEscopo(r, 2));
        } else if (tipo == QLatin1String("PRESILHA")) {
            poe("vPresilhasQtde", qtde);
        } else if (tipo == QLatin1String("RELE")) {
            poe("vReleQtde", qtde);
            poe("vReleVolt", doEscopo(r, 2));
            poe("vReleFreq", doEscopo(r, 3));
        } else if (tipo == QLatin1String("CABO")) {
            poe("vCaboQtde", qtde);
            poe("vCaboBitola", doEscopo(r, 2));
            poe("vCaboCompr", doEscopo(r, 3));
        } else if (tipo == QLatin1String("ELETRODO")) {
            poe("vEletrodosQtde", qtde);
        } else if (tipo == QLatin1String("FIO PARA ELETRODO")) {
            poe("vFioQtde", qtde);
            poe("vFioBitola", doEscopo(r, 2));
        } else if (tipo == QLatin1String("OUTROS1") || tipo == QLatin1String("OUTROS2")) {
            const QString n = tipo == QLatin1String("OUTROS1") ? QStringLiteral("vOutros1") : QStringLiteral("vOutros2");
            const QString descricao = nomeDoAcessorioImpresso(r, QStringLiteral("S"), d.regra(), a.formato, a.traduz);
            b.item(n).com(descricao);
            b.item(n + QStringLiteral("Incluso")).com(descricao.isEmpty() ? QString() : a.traduz(QStringLiteral("INCLUSO")));
        }
    }

    // 5- Weights: an empty weight is "0"; the total sums both as numbers (blank when one is not a number).
    if (reduzida)
        pesoBomba = guardado(f, d.construtivos, QStringLiteral("CONSTRUTIVOS_PESO"));
    if (pesoBomba.trimmed().isEmpty())
        pesoBomba = QStringLiteral("0");
    if (pesoMotor.trimmed().isEmpty())
        pesoMotor = QStringLiteral("0");
    poe("vPesoBomba", a.valor(pesoBomba));
    poe("vPesoMotor", a.valor(pesoMotor));
    const std::optional<double> nb = Formato::numero(pesoBomba), nm = Formato::numero(pesoMotor);
    poe("vConjunto", nb && nm ? f.geral(*nb + *nm, 15) : QString());

    if (reduzida) {
        deixaDeFora(b, ocultosReduzido());
        semValorSemLegenda(b, QStringLiteral("r"), QStringLiteral("v"), QStringLiteral("u"));
        // Each column's heading over the materials it prints.
        const auto algum = [&b](bool direita) {
            return std::any_of(kMateriais.begin(), kMateriais.end(), [&](const Material& m) {
                return m.direita == direita && b.item(QStringLiteral("vMat") + QString::fromLatin1(m.nome)).visivel;
            });
        };
        b.item(QStringLiteral("rBombeador")).visivel = algum(false);
        b.item(QStringLiteral("rMotorEletrico")).visivel = algum(true);
        b.item(QStringLiteral("rPesoBomba")).com(QStringLiteral("Conjunto Motor Bomba")); // a caption, translated
        b.item(QStringLiteral("vConjunto")).x = 46.3;
        b.item(QStringLiteral("uPesoBomba")).x = 59.5;
    }

    // Long values and translated captions end before their unit, the next value or the frame.
    limitaAosVizinhos(b, a.opcoes());
}

} // namespace

relatorio::Relatorio folhaSubmersa(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_SP");
    r.titulo = QStringLiteral("Data Sheet Submersa");
    r.linhas = int(linhas.size());
    r.detalhe = bandaSubmersa();
    r.antesDetalhe = [a, linhas](Banda& b, int i, const relatorio::InfoPagina&) { preenche(a, linhas.at(size_t(i)), b); };
    return r;
}

} // namespace vortiga::documentos
