/*
 * Loads, checks, saves and deletes the slurry pump line through one Valores record. A load lays
 * the values in layers: the proposal line, the catalogue defaults of its model and size, the
 * materials of its combination, and last the stored POLPA row. The save first runs the checks,
 * then builds a Gravacao from the same field tables and hands it to the shared frame with the rows
 * read by the load. Tables pairing columns or captions with fields drive both directions, so their
 * order and names must agree with each other.
 */
#include "datasheets/Polpa.h"

#include "datasheets/Listas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Instalacao.h"
#include "scope/Comum.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QSqlQuery>

#include <cmath>
#include <utility>

namespace vortiga::folhas::polpa {

namespace {

// Text and code of an option are the same here, so the wording of an item is also what the row
// stores: changing a caption in the lists below changes the stored value. `variantes` are further
// spellings accepted for the same item.
OpcaoCodigo item(const char* texto, QStringList variantes = {})
{
    const QString t = QString::fromUtf8(texto);
    return OpcaoCodigo{t, t, std::move(variantes)};
}

// The part names of MATERIAIS and the field each fills.
struct NomePeca {
    const char* nome;
    Peca peca;
};
// The order here is free: materiaisDaCombinacao carries each result to its field through `peca`,
// not through the position in this table.
constexpr NomePeca kNomesPecas[] = {
    {"CARCAÇA", Peca::Carcaca}, {"REVESTIMENTO", Peca::Revestimento}, {"GAXETAS", Peca::Gaxetas},
    {"BASE", Peca::Base},       {"PEDESTAL", Peca::Pedestal},         {"EIXO", Peca::Eixo},
    {"ROTOR", Peca::Rotor},     {"LUVA PROT. DO EIXO", Peca::Luva},
};

} // namespace

const ListaCodigos& listaServico()
{
    // Built on the first call and kept until the program ends, so the reference and the address
    // listaDaColuna returns for such lists stay valid. The other lists below work the same way.
    static const ListaCodigos l{item("PESADO"), item("MÉDIO"), item("LEVE")};
    return l;
}

const ListaCodigos& listaUnidadeViscosidade()
{
    static const ListaCodigos l{item("CST"), item("SSU")};
    return l;
}

const ListaCodigos& listaPosicaoSuccao()
{
    static const ListaCodigos l{item("HORIZONTAL"), item("VERTICAL")};
    return l;
}

const ListaCodigos& listaPosicaoDescarga()
{
    // The angle texts are stored as written, the two blanks in "45  Graus" included.
    static const ListaCodigos l{item("HORIZONTAL"), item("VERTICAL"),  item("45  Graus"), item("135 Graus"),
                                item("180 Graus"),  item("225 Graus"), item("270 Graus"), item("315 Graus"),
                                item("")};
    return l;
}

const ListaCodigos& listaVedacao()
{
    static const ListaCodigos l{item("HIDRÁULICA"), item("CENTRÍFUGA")};
    return l;
}

// GAXETAS must stay the first item: mudaSelo tests for index 0 to decide whether gland water
// applies.
const ListaCodigos& listaSelo()
{
    // The line save of the selection writes the mechanical seal with its old spelling.
    static const ListaCodigos l{item("GAXETAS"), item("SELO MECÂNICO", {QStringLiteral("SÊLO MECÂNICO")}),
                                item("EXPELIDOR")};
    return l;
}

const ListaCodigos& listaLubrificacao()
{
    static const ListaCodigos l{item("GRAXA"), item("ÓLEO")};
    return l;
}

const ListaCodigos& listaPosicaoEixo()
{
    static const ListaCodigos l{item("HORIZONTAL"), item("VERTICAL")};
    return l;
}

QString opcao(const ListaCodigos& lista, const QString& guardado)
{
    // Passes a stored text through the list and back, so that the field holds the spelling the
    // list writes. The load uses it for each column that has a list, which lets the field be
    // compared with the items afterwards.
    return Escolha::de(lista, guardado).grava(lista);
}

void limpaLinha(Valores& v)
{
    // Starts from a fresh record and copies back only what belongs to the proposal, so a line
    // field added to Valores later is cleared with no change here. A new field of the proposal
    // must be added to these copies, or it is lost each time another line is loaded. The line
    // number goes too; carregaLinha sets it after this call.
    Valores limpo;
    limpo.numero = v.numero;
    limpo.versao = v.versao;
    limpo.padraoUnitario = v.padraoUnitario;
    limpo.moeda = v.moeda;
    limpo.cliente = v.cliente;
    v = std::move(limpo);
}

// ---------------------------------------------------------------------------------------------
// Lists

QStringList modelos(const QSqlDatabase& db)
{
    return modelosDaFamilia(db, Familia::Polpa);
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return tamanhosDoModelo(db, modelo);
}

QStringList liquidos(const QSqlDatabase& db)
{
    // In code order, unlike the other lists of this sheet, which come in byte order.
    return liquidosDaFolha(db, OrdemLiquidos::PorCodigo);
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    // Each combination once (a combination is listed per liquid).
    return combinacoesDoDetalhe(db, modelo);
}

QStringList moedas(const QSqlDatabase& db, const QString& nomeInstalacao)
{
    const QStringList fixas{QStringLiteral("US$"), QStringLiteral("FPK")};
    QStringList r;
    // The installation's currency goes first, unless it is empty or already one of the fixed two:
    // a default of "R$" gives R$, US$, FPK, while "US$" gives just US$, FPK.
    const QString padrao = carregaInstalacao(db, nomeInstalacao).moedaPadrao.trimmed();
    if (!padrao.isEmpty() && !fixas.contains(padrao))
        r << padrao;
    return r + fixas;
}

bool temLinhas(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // The family is not in the filter: a line of another pump kind in this version counts as well.
    // One row is enough for the answer. leProposta uses it to free the lists, and the save asks it
    // again.
    return db::first(db, QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                     {numero, versao})
        .has_value();
}

PropostaFolha leProposta(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                         const QString& nomeInstalacao)
{
    PropostaFolha p;
    // The header comes first because linhasDaFolha needs it to find the lines.
    p.cabecalho = leCabecalho(db, autor, numero, versao);
    p.linhas = linhasDaFolha(db, p.cabecalho, Familia::Polpa);
    p.padroes = padroesUnitarios(db);
    p.moedas = moedas(db, nomeInstalacao);
    // This holds only for the moment of reading: another user may add a line while the sheet is
    // open, so the `confere` step of gravacao repeats the test at the save.
    p.listasLivres = !temLinhas(db, numero, versao);
    return p;
}

QString unidadeVazao(const QSqlDatabase& db, const QString& padrao)
{
    return unidadesDoPadrao(db, padrao).q;
}

// ---------------------------------------------------------------------------------------------
// Catalogue defaults and materials

void leConstrutivos(const QSqlDatabase& db, Valores& v)
{
    // For an unknown size an empty record takes the place of the row, so the assignments below
    // still run and no value of the size shown before remains. The nozzle positions, the rotor
    // diameter and the lubrication set here are only defaults for a stored line, as lePolpa writes
    // over them; nozzle diameters, standards, classes and the rotor type have no column in that
    // table and come from the catalogue alone.
    const QSqlRecord r = construtivosDe(db, v.modelo, v.tamanho).value_or(QSqlRecord());
    v.succaoDiam = guardado(r, "FLANGE_SUCCAO_DN1");
    v.descargaDiam = guardado(r, "FLANGE_DESCARGA_DN2");
    v.succaoNorma = guardado(r, "FLANGE_SUCCAO_NORMA_CON");
    v.descargaNorma = guardado(r, "FLANGE_DESCARGA_NORMA_CON");
    v.succaoClasse = guardado(r, "FLANGE_SUCCAO_CLASSE_CON");
    v.descargaClasse = guardado(r, "FLANGE_DESCARGA_CLASSE_CON");
    v.succaoPosicao = opcao(listaPosicaoSuccao(), guardado(r, "FLANGE_SUCCAO_POSICAO_CON"));
    v.descargaPosicao = opcao(listaPosicaoDescarga(), guardado(r, "FLANGE_DESCARGA_POSICAO_CON"));
    v.rotorTipo = guardado(r, "ROTOR_TIPO_CON");
    v.rotorDiametro = guardado(r, "DIAM_ROTOR_INTERNO_MIN");
    v.lubrificacao = opcao(listaLubrificacao(), guardado(r, "MANCAIS_LUBRIFICACAO"));
    // The combinations depend on the model only, but are read again here so that the list follows
    // each change of model.
    v.combinacoes = v.modelo.isEmpty() ? QStringList() : combinacoes(db, v.modelo);
}

std::array<std::optional<QString>, kPecas> materiaisDaCombinacao(const QSqlDatabase& db, const QString& modelo,
                                                                const QString& combinacao)
{
    std::vector<QString> nomes;
    for (const NomePeca& n : kNomesPecas)
        nomes.push_back(QString::fromUtf8(n.nome));
    // The results come back in the order of `nomes`, that is of kNomesPecas; the loop below moves
    // each to the slot of its Peca. GAXETAS, for example, is the third name, so lidos[2] goes to
    // the slot of Peca::Gaxetas.
    const auto lidos = materiaisPorPeca(db, modelo, combinacao, nomes);
    std::array<std::optional<QString>, kPecas> r;
    for (size_t i = 0; i < lidos.size(); ++i)
        r[static_cast<size_t>(kNomesPecas[i].peca)] = lidos[i];
    return r;
}

void leMateriais(const QSqlDatabase& db, Valores& v)
{
    const auto lidos = materiaisDaCombinacao(db, v.modelo, v.combinacao);
    // A part the combination does not name keeps the text already in its field, whereas a part
    // named with a NULL material is emptied. That is why the optional is tested and not the text.
    for (size_t i = 0; i < lidos.size(); ++i)
        if (lidos[i])
            v.materiais[i] = *lidos[i];
}

// ---------------------------------------------------------------------------------------------
// Load

// The POLPA row's columns 5 to 49 and the field of each; numbers shown with the decimal comma.
struct ColunaPolpa {
    const char* coluna;
    QString Valores::*campo;
    // Chooses the conversion both ways: mostra on load and numero on save when true, guardado and
    // texto when false. A wrong flag would therefore affect the reading and the writing alike.
    bool numero;
};

static const std::vector<ColunaPolpa>& colunasPolpa()
{
    // lePolpa and gravacao both walk this table, so a field added here is loaded and saved at
    // once. Its check is separate: a number also needs an entry in numeros, a text one in textos.
    // A column with a fixed list needs a branch in listaDaColuna too.
    static const std::vector<ColunaPolpa> c{
        {"D50", &Valores::d50, true},
        {"DENSIDADE_SOLIDOS", &Valores::densidadeSolidos, true},
        {"TAM_MAX_PARTICULA", &Valores::tamMaxParticula, true},
        {"DENSIDADE_POLPA", &Valores::densidadePolpa, true},
        {"VISCOSIDADE_POLPA", &Valores::viscosidadePolpa, true},
        {"CONC_SOLIDOS_PESO", &Valores::concSolidosPeso, true},
        {"CONC_SOLIDOS_VOL", &Valores::concSolidosVol, true},
        {"VAZAO_SOLIDOS", &Valores::vazaoSolidos, true},
        // The six sieve rows come between these (see malhas below).
        {"CICLO_TRAB", &Valores::cicloTrab, false},
        {"VELOC_SUCCAO", &Valores::velocSuccao, true},
        {"VELOC_RECALQUE", &Valores::velocRecalque, true},
        {"VELOC_PERIF", &Valores::velocPerif, true},
        {"PRESS_MAX_CARC", &Valores::pressMaxCarc, true},
        {"ALTURA_MAX_PROJ", &Valores::alturaMaxProj, true},
        {"POT_MAX_EM_AGUA", &Valores::potMaxEmAgua, true},
        {"RENDIMENTO_EM_AGUA", &Valores::rendimentoEmAgua, true},
        {"FLANGE_SUCCAO_POSICAO_POLP", &Valores::succaoPosicao, false},
        {"FLANGE_DESCARGA_POSICAO_POLP", &Valores::descargaPosicao, false},
        {"ROTOR_DIAMETRO", &Valores::rotorDiametro, true},
        {"TIPO_VEDACAO", &Valores::tipoVedacao, false},
        {"TIPO_SELO", &Valores::tipoSelo, false},
        {"VAZAO_AGUA_GAXETA", &Valores::vazaoAguaGaxeta, true},
        {"PRESSAO_AGUA_GAXETA", &Valores::pressaoAguaGaxeta, true},
        {"MANCAIS_LUBRIFICACAO", &Valores::lubrificacao, false},
        {"POSICAO_EIXO", &Valores::posicaoEixo, false},
    };
    return c;
}

// The sieve columns: suffixes of RET_MALHA_ and LB_RET_MALHA_.
static const char* const kSufixosMalha[6] = {"20", "35", "48", "100", "200", "M200"};

// The material columns, by part.
static const char* const kColunasMaterial[kPecas] = {"MATL_CARCACA", "MATL_EIXO",    "MATL_REVESTIMENTO", "MATL_ROTOR",
                                                     "MATL_PEDESTAL", "MATL_LUVA",   "MATL_BASE",         "MATL_GAXETAS"};

QString colunaMaterial(Peca p)
{
    // The cast makes the enum value the index, so kColunasMaterial must follow the order of Peca;
    // v.materiais is indexed the same way on load and save.
    return QString::fromLatin1(kColunasMaterial[static_cast<size_t>(p)]);
}

static const ListaCodigos* listaDaColuna(const char* coluna)
{
    // Matches by column name, so these names must equal those in colunasPolpa. A name that no
    // longer matches falls through to nullptr, and the column is then loaded as free text, with no
    // error to show it.
    const QLatin1String c(coluna);
    if (c == QLatin1String("FLANGE_SUCCAO_POSICAO_POLP"))
        return &listaPosicaoSuccao();
    if (c == QLatin1String("FLANGE_DESCARGA_POSICAO_POLP"))
        return &listaPosicaoDescarga();
    if (c == QLatin1String("TIPO_VEDACAO"))
        return &listaVedacao();
    if (c == QLatin1String("TIPO_SELO"))
        return &listaSelo();
    if (c == QLatin1String("MANCAIS_LUBRIFICACAO"))
        return &listaLubrificacao();
    if (c == QLatin1String("POSICAO_EIXO"))
        return &listaPosicaoEixo();
    return nullptr;
}

static void lePolpa(const QSqlRecord& r, Valores& v)
{
    for (const ColunaPolpa& c : colunasPolpa()) {
        // Each field of the table is assigned, so the stored row replaces the catalogue defaults
        // set before it. Option columns go through opcao, which brings a seal stored as "SÊLO
        // MECÂNICO" to the item SELO MECÂNICO, the spelling mudaSelo and the page's list work
        // with.
        const QString valor = c.numero ? mostra(r, c.coluna) : guardado(r, c.coluna);
        const ListaCodigos* lista = listaDaColuna(c.coluna);
        v.*c.campo = lista ? opcao(*lista, valor) : valor;
    }
    for (int i = 0; i < 6; ++i) {
        // The index ties suffix and field together: 0 is column RET_MALHA_20 with retidas[0], 5 is
        // RET_MALHA_M200 with retidas[5]. numeros and textos name their fields by the same
        // indexes, so a reordering of kSufixosMalha must be made there too.
        const QByteArray sufixo(kSufixosMalha[i]);
        // The joined name is a temporary that lives until the end of the statement, long enough
        // for the call that takes its pointer.
        v.retidas[static_cast<size_t>(i)] = mostra(r, QByteArray("RET_MALHA_" + sufixo).constData());
        v.malhas[static_cast<size_t>(i)] = guardado(r, QByteArray("LB_RET_MALHA_" + sufixo).constData());
    }
    for (int i = 0; i < kPecas; ++i)
        v.materiais[static_cast<size_t>(i)] = guardado(r, kColunasMaterial[i]);
}

static void leLinhaProposta(const QSqlRecord& r, Valores& v)
{
    // Model, size and combination are read here and are the keys of the catalogue reads that
    // follow in carregaLinha, so this step must come before them.
    v.tag = guardado(r, "TAG");
    v.qtd = mostra(r, "QTD_BOMBAS");
    v.frequencia = guardado(r, "FREQUENCIA");
    v.servico = opcao(listaServico(), guardado(r, "SERVICO"));
    v.liquido = guardado(r, "LIQUIDO_BOMBEAR");
    v.temperatura = mostra(r, "TEMPERATURA_OPERACAO");
    v.pesoEspecifico = mostra(r, "PESO_ESPECIFICO");
    v.viscosidadeUnidade = opcao(listaUnidadeViscosidade(), guardado(r, "VISCOSIDADE_UNIDADE"));
    v.viscosidade = mostra(r, "VISCOSIDADE");
    v.vazao = mostra(r, "VAZAO_NOMINAL");
    v.altura = mostra(r, "ALTURA_MANOMETRICA_TOTAL");
    v.pressaoSuccao = mostra(r, "PRESSAO_SUCCAO");
    v.pressaoDescarga = mostra(r, "PRESSAO_DESCARGA");
    v.npshDisponivel = mostra(r, "NPSH_DISPONIVEL");
    v.rotacao = mostra(r, "ROTACAO_NOMINAL");
    v.npshRequerido = mostra(r, "NPSH_REQUERIDO");
    v.rendimento = mostra(r, "RENDIMENTO_NOMINAL");
    v.potenciaAbsorvida = mostra(r, "POTENCIA_ABSORVIDA_NOMINAL");
    v.vazaoMinima = mostra(r, "VAZAO_MINIMA_CONTINUA");
    v.modelo = guardado(r, "MODELO");
    v.tamanho = guardado(r, "TAMANHO");
    v.combinacao = guardado(r, "COMB_MATLS");
    v.sentidoRotacao = guardado(r, "SENTIDO_ROTACAO");
    // The line kind: an alternative shows the reference line it stands for.
    v.alternativa = guardado(r, "TIPO_LINHA_PROPOSTA").toUpper() == QLatin1String("A");
    const QString ref = mostra(r, "LINHA_REF_ALTERN");
    v.referencia = v.alternativa && ref != QLatin1String("0") ? ref : QString();
}

Valores carregaLinha(const QSqlDatabase& db, const Autor& autor, const Valores& atual, int linha)
{
    // Works on a copy, so when the read throws, the caller's values stay as they were. limpaLinha
    // keeps the proposal number and version, which the key below is built from.
    Valores v = atual;
    limpaLinha(v);
    v.linha = linha;
    const LinhaLida lida = leLinha(db, autor, ChaveLinha{v.numero, v.versao, linha, letra(Familia::Polpa)}, Familia::Polpa);
    // The rows as read travel with the values; grava later takes them from the loaded copy to tell
    // whether another save changed the line.
    v.lida = lida.lida;
    if (lida.estado == EstadoLinha::Existente)
        leLinhaProposta(lida.linha, v);
    // The order of these steps decides which value wins. The catalogue needs the model and size of
    // the line and gives defaults; the materials of the combination come next; the POLPA row is
    // last, so what the user stored prevails over both. A line without that row keeps the
    // defaults.
    leConstrutivos(db, v);
    leMateriais(db, v);
    if (lida.familia)
        lePolpa(*lida.familia, v);
    arredondaCarregados(numeros(v));
    return v;
}

// ---------------------------------------------------------------------------------------------
// Gland water

double pressaoAguaGaxeta(double pressaoDescarga, double fatorPR)
{
    // The increment is defined in the base unit, so the discharge pressure is converted to it,
    // raised, and converted back with the same factor; adding it to the shown value would give a
    // different rise in each unit standard. The result is rounded to three decimals: 2.34567
    // becomes 2.346.
    const double base = paraBase(pressaoDescarga, fatorPR) + kAcrescimoAguaGaxeta;
    return std::round(daBase(base, fatorPR) * 1000.0) / 1000.0;
}

std::optional<Recusa> mudaSelo(Valores& v, const Unidades& u)
{
    // For any seal other than GAXETAS the gland water fields are only disabled: their values stay
    // and are still saved.
    if (listaSelo().indice(v.tipoSelo) != 0) {
        v.aguaGaxetaHabilitada = false;
        return std::nullopt;
    }
    const QString t = v.pressaoDescarga.trimmed();
    // Both assignments to `v` come after this test, so a refusal leaves the old gland pressure and
    // the enabled state untouched.
    const std::optional<double> p = numeroDigitado(t);
    if (!p)
        return Recusa{Motivo::NaoNumero,
                      Mensagem("A pressão de descarga \"%1\" não é um número: a pressão da água p/ gaxetas não foi calculada.")
                          .arg(t),
                      QStringLiteral("ePressao_Descarga")};
    // Replaces whatever stood in the field, a typed value included, each time the seal is set to
    // GAXETAS.
    v.pressaoAguaGaxeta = numeroMostrado(pressaoAguaGaxeta(*p, u.fatorPR));
    v.aguaGaxetaHabilitada = true;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

} // namespace

namespace {

std::optional<int> linhaEscolhida(const Valores& v)
{
    // A line number of 0 or less means that no line is chosen, which the checks of save and delete
    // then treat as a missing mandatory field.
    return v.linha > 0 ? std::optional<int>(v.linha) : std::nullopt;
}

CamposPreambulo camposPreambulo()
{
    // Only the proposal and line controls are named here; the other names stay as CamposPreambulo
    // sets them. exclui reads the version's name from the same record.
    CamposPreambulo c;
    c.numero = QStringLiteral("dblcbNum_Proposta");
    c.linha = QStringLiteral("dblcbLinha_Proposta");
    return c;
}

} // namespace

std::vector<CampoNumero> numeros(const Valores& v)
{
    // The entries point into `v`, so the list must not outlive it, and must be built again for
    // another record. The order is that of the checks. Percentages are limited to 0 to 100,
    // temperature and pressures accept a sign, and the quantity and the frequency take whole
    // numbers, the latter from 0 to 99.
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo sinal = numero::Campo::comSinal();
    const numero::Campo porcento = numero::Campo::decimal().entre(0, 100);
    return {
        {&v.qtd, "eQtd_Bombas", "Qtde", numero::Campo::inteiro()},
        {&v.frequencia, "eFrequencia", "Frequencia", numero::Campo::inteiro().entre(0, 99)},
        {&v.d50, "eD50", "D50", decimal},
        {&v.densidadeSolidos, "eDensidade_Solidos", "Densidade real dos sólidos", decimal},
        {&v.tamMaxParticula, "eTam_Max_Particula", "Tamanho máximo da partícula", decimal},
        {&v.pesoEspecifico, "ePeso_Especifico", "Densidade do fluido", decimal},
        {&v.viscosidade, "eViscosidade", "Viscosidade do fluido", decimal},
        {&v.densidadePolpa, "eDensidade_Polpa", "Densidade da polpa", decimal},
        {&v.viscosidadePolpa, "eViscosidade_Polpa", "Viscosidade da polpa", decimal},
        {&v.concSolidosPeso, "eConc_Solidos_Peso", "Concentr. sólidos (Em peso)", porcento},
        {&v.concSolidosVol, "eConc_Solidos_Vol", "Concentr. sólidos (Em volume)", porcento},
        {&v.vazao, "eVazao_Nominal", "Vazão de polpa", decimal},
        {&v.vazaoSolidos, "eVazao_Solidos", "Vazão de sólidos", decimal},
        {&v.retidas[0], "eRet_Malha_20", "% Retida", porcento},
        {&v.retidas[1], "eRet_Malha_35", "% Retida", porcento},
        {&v.retidas[2], "eRet_Malha_48", "% Retida", porcento},
        {&v.retidas[3], "eRet_Malha_100", "% Retida", porcento},
        {&v.retidas[4], "eRet_Malha_200", "% Retida", porcento},
        {&v.retidas[5], "eRet_Malha_M200", "% Retida", porcento},
        {&v.temperatura, "eTemperatura_Operacao", "Temperatura", sinal},
        {&v.potenciaAbsorvida, "ePotencia_Absorvida_Nominal", "Potenc.abs.", decimal, nullptr, false, 2},
        {&v.pressaoSuccao, "ePressao_Succao", "Pressão de sucção", sinal},
        {&v.pressaoDescarga, "ePressao_Descarga", "Pressão de descarga", sinal},
        {&v.altura, "eAltura_Manometrica_Total", "Altura manométrica total", decimal},
        {&v.npshDisponivel, "eNpsh_Disponivel", "Disponível", decimal},
        {&v.npshRequerido, "eNpsh_Requerido", "Requerido", decimal, nullptr, false, 2},
        {&v.velocSuccao, "eVeloc_Succao", "Sucção", decimal},
        {&v.velocRecalque, "eVeloc_Recalque", "Rec.", decimal},
        {&v.velocPerif, "eVeloc_Perif", "Vel.perif.rotor", decimal, nullptr, false, 2},
        {&v.pressMaxCarc, "ePress_Max_Carc", "Press.max.carc", sinal},
        {&v.rotorDiametro, "eRotor_Diametro", "Diametro", decimal},
        {&v.vazaoAguaGaxeta, "eVazao_Agua_Gaxeta", "Vazão água p/ gaxetas", decimal},
        {&v.pressaoAguaGaxeta, "ePressao_Agua_Gaxeta", "Pressão água p/ gaxetas", sinal},
        {&v.rotacao, "eRotacao_Nominal", "Rotação em polpa", decimal},
        {&v.rendimento, "eRendimento_Nominal", "Rend.em polpa", porcento, nullptr, false, 2},
        {&v.vazaoMinima, "eVazao_Minima_Continua", "Vazão mínima contínua", decimal, nullptr, false, 1},
        {&v.alturaMaxProj, "eAltura_Max_Proj", "Altura máxima de projeto", decimal},
        {&v.potMaxEmAgua, "ePot_Max_Em_Agua", "Potencia máxima c/rotor de projeto em água", decimal},
        {&v.rendimentoEmAgua, "eRendimento_Em_Agua", "Rendimento em água", porcento},
    };
}

// The text fields with their captions and the widths of their columns.
static std::vector<CampoTexto> textos(const Valores& v)
{
    // Holds pointers into `v` as numeros does. The number beside each caption is the widest text
    // its column takes: a tag may have 30 characters, a sieve label 10. If a column is widened in
    // the database, its limit here must follow.
    return {
        {&v.padraoUnitario, "cbNome_Padrao_Unitario", "Padr. unit.", 10},
        {&v.moeda, "cbMoeda", "Moeda", 7},
        {&v.tag, "eTag", "Tag", 30},
        {&v.liquido, "cbLiquido_Bombear", "Tipo de Polpa", 60},
        {&v.viscosidadeUnidade, "cbViscosidade_Unidade", "Viscosidade do fluido", 3},
        {&v.malhas[0], "eLb_Ret_Malha_20", "Malha", 10},
        {&v.malhas[1], "eLb_Ret_Malha_35", "Malha", 10},
        {&v.malhas[2], "eLb_Ret_Malha_48", "Malha", 10},
        {&v.malhas[3], "eLb_Ret_Malha_100", "Malha", 10},
        {&v.malhas[4], "eLb_Ret_Malha_200", "Malha", 10},
        {&v.malhas[5], "eLb_Ret_Malha_M200", "Malha", 10},
        {&v.cicloTrab, "eCiclo_Trab", "Ciclo de trabalho", 20},
        {&v.servico, "cbServico", "Serviço", 60},
        {&v.succaoPosicao, "cbFlange_Succao_Posicao_Polp", "Posição", 20},
        {&v.descargaPosicao, "cbFlange_Descarga_Posicao_Polp", "Posição", 20},
        {&v.tipoVedacao, "cbTipo_Vedacao", "Tipo", 20},
        {&v.tipoSelo, "cbTipo_Selo", "Selo", 20},
        {&v.combinacao, "cbComb_Matls", "Combinação", 10},
        {&v.material(Peca::Carcaca), "eCarcaca", "Carcaça", 30},
        {&v.material(Peca::Eixo), "eEixo", "Eixo", 30},
        {&v.material(Peca::Revestimento), "eRevestimento", "Revestimento", 30},
        {&v.material(Peca::Rotor), "eRotor", "Rotor", 30},
        {&v.material(Peca::Pedestal), "ePedestal", "Pedestal", 30},
        {&v.material(Peca::Luva), "eLuva", "Luva", 30},
        {&v.material(Peca::Base), "eBase", "Base", 30},
        {&v.material(Peca::Gaxetas), "eGaxetas", "Gaxetas", 30},
        {&v.lubrificacao, "cbMancais_Lubrificacao", "Lubrificação", 20},
        {&v.posicaoEixo, "cbPosicao_Eixo", "Posição do eixo", 20},
    };
}

std::optional<Recusa> verifica(const Valores& v, const Valores* carregados)
{
    // The chain below gives the order of the checks: the key and mandatory fields, the reference
    // of an alternative, whole numbers, the remaining numbers, then text widths. The two fixed
    // fields are declared first, so that they are known before the number checks run.
    Verificacao c;
    // Without gland water its two fields are shown disabled, as stored.
    if (!v.aguaGaxetaHabilitada)
        c.fixos({QStringLiteral("eVazao_Agua_Gaxeta"), QStringLiteral("ePressao_Agua_Gaxeta")});
    c.preambulo({v.numero, v.versao, linhaEscolhida(v), v.modelo, v.tamanho, v.qtd}, camposPreambulo())
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão de polpa obrigatória."))
        .obrigatorio(v.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNpsh_Disponivel"), Mensagem("Npsh Disponível obrigatório."))
        .obrigatorio(v.combinacao, QStringLiteral("cbComb_Matls"), Mensagem("Combinação de materiais obrigatória."));
    // An alternative line needs the line it stands for.
    c.exige(!v.alternativa || !v.referencia.trimmed().isEmpty(), Motivo::SemReferencia, QStringLiteral("eLinha_Ref_Altern"),
            Mensagem("Linha de referência obrigatória para uma linha alternativa."));

    // Whole numbers: quantity, frequency (two digits), reference line.
    c.inteiro(v.qtd, QStringLiteral("eQtd_Bombas"), QStringLiteral("Qtde"))
        .inteiro(v.frequencia, QStringLiteral("eFrequencia"), QStringLiteral("Frequencia"))
        .ateh(v.frequencia, 99, false, true, QStringLiteral("eFrequencia"),
              Mensagem("A frequência tem no máximo dois algarismos: %1").arg(v.frequencia.trimmed()));
    // Reached for alternatives only; a basic line's reference is not shown and is not checked. A
    // reference of 0 or below is refused here even though it is a whole number, as no line can
    // have it.
    if (v.alternativa)
        c.inteiro(v.referencia, QStringLiteral("eLinha_Ref_Altern"), QStringLiteral("Linha de Referência:"))
            .exige(inteiroOuZero(v.referencia).toInt() > 0 || inteiroOuZero(v.referencia).isNull(), Motivo::NaoNumero, QStringLiteral("eLinha_Ref_Altern"),
                   Mensagem("O valor de \"%1\" não é um número inteiro: %2")
                       .termo(QStringLiteral("Linha de Referência:"))
                       .arg(v.referencia.trimmed()));

    // Numbers of the first page, then of the second.
    c.numeros(numeros(v), carregados ? numeros(*carregados) : std::vector<CampoNumero>{});

    // Texts no wider than their columns, so that both databases keep them alike.
    c.larguras(textos(v));
    return c.resultado();
}

// ---------------------------------------------------------------------------------------------
// Save and delete

static QVariant textoOuNulo(const QString& t)
{
    // An empty text becomes a NULL that still has the string type, so it is bound as a text
    // column's NULL. Used where no value must be told from a value: unit standard, currency and
    // frequency.
    const QVariant v = texto(t);
    return v.toString().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : v;
}

Gravacao gravacao(const QSqlDatabase& db, const Valores& v)
{
    Gravacao g;
    // The key is trimmed here once, and the check below copies it from g.chave, so both address
    // the same version.
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), v.linha, letra(Familia::Polpa)};
    g.familia = Familia::Polpa;

    // The unit standard and currency of the version: changed only while it has no line, a standard
    // that exists; checked inside the save's transaction.
    const QString padrao = v.padraoUnitario.trimmed();
    const QString moeda = v.moeda.trimmed();
    g.proposta = {{QStringLiteral("NOME_PADRAO_UNITARIO"), textoOuNulo(padrao)},
                  {QStringLiteral("MOEDA"), textoOuNulo(moeda)}};
    // Captures copies, not references, because it runs later, when the save is under way. It uses
    // the connection it is given, so that it reads within the transaction of the save.
    g.confere = [numero = g.chave.numero, versao = g.chave.versao, padrao, moeda](const QSqlDatabase& d) {
        const auto prop = db::first(d,
                                    QStringLiteral("SELECT NOME_PADRAO_UNITARIO, MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                   "VERSAO_PROPOSTA = ?"),
                                    {numero, versao});
        // With lines present, both values must equal the stored ones, blanks at the ends ignored:
        // a version holding US$ accepts a save with US$ and refuses one with FPK. The sheet sends
        // these two values at each save, so an unchanged pair has to pass.
        if (prop && temLinhas(d, numero, versao)) {
            if (padrao != db::text(*prop, QStringLiteral("NOME_PADRAO_UNITARIO")).trimmed() ||
                moeda != db::text(*prop, QStringLiteral("MOEDA")).trimmed())
                throw FolhaRecusada(Recusa{Motivo::ForaDoLimite,
                                           Mensagem("O padrão unitário e a moeda só mudam enquanto a proposta não tem linhas."),
                                           QStringLiteral("cbNome_Padrao_Unitario")});
        } else if (!padrao.isEmpty() && !Carga_Padrao_Unitario(d, padrao)) {
            // Reached on the first line of a version, for example. An empty standard is let
            // through and stored as NULL; a name that cannot be loaded is refused before it is
            // written.
            throw FolhaRecusada(Recusa{Motivo::ForaDoLimite, Mensagem("O padrão unitário %1 não existe.").arg(padrao),
                                       QStringLiteral("cbNome_Padrao_Unitario")});
        }
    };

    const int referencia = v.alternativa ? inteiroOuZero(v.referencia).toInt() : v.linha;
    // An empty frequency is stored as NULL, not as 0; a filled one goes through the whole-number
    // conversion and is stored as text.
    const QVariant frequencia =
        textoOuNulo(v.frequencia.trimmed().isEmpty() ? QString() : inteiroOuZero(v.frequencia).toString());
    g.linha = {
        {QStringLiteral("TAG"), texto(v.tag)},
        {QStringLiteral("COMB_MATLS"), texto(v.combinacao.trimmed())},
        {QStringLiteral("QTD_BOMBAS"), inteiroOuZero(v.qtd)},
        {QStringLiteral("FREQUENCIA"), frequencia},
        {QStringLiteral("SERVICO"), texto(v.servico)},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto(v.liquido)},
        {QStringLiteral("TEMPERATURA_OPERACAO"), numero(v.temperatura)},
        {QStringLiteral("PESO_ESPECIFICO"), numero(v.pesoEspecifico)},
        {QStringLiteral("VISCOSIDADE_UNIDADE"), texto(v.viscosidadeUnidade)},
        {QStringLiteral("VISCOSIDADE"), numero(v.viscosidade)},
        {QStringLiteral("DATA_LINHA"), hoje()},
        {QStringLiteral("VAZAO_NOMINAL"), numero(v.vazao)},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), numero(v.altura)},
        {QStringLiteral("PRESSAO_SUCCAO"), numero(v.pressaoSuccao)},
        {QStringLiteral("PRESSAO_DESCARGA"), numero(v.pressaoDescarga)},
        {QStringLiteral("NPSH_DISPONIVEL"), numero(v.npshDisponivel)},
        {QStringLiteral("ROTACAO_NOMINAL"), numero(v.rotacao)},
        {QStringLiteral("NPSH_REQUERIDO"), numero(v.npshRequerido)},
        {QStringLiteral("RENDIMENTO_NOMINAL"), numero(v.rendimento)},
        {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), numero(v.potenciaAbsorvida)},
        {QStringLiteral("VAZAO_MINIMA_CONTINUA"), numero(v.vazaoMinima)},
        {QStringLiteral("MODELO"), texto(v.modelo)},
        {QStringLiteral("TAMANHO"), texto(v.tamanho)},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), v.alternativa ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("LINHA_REF_ALTERN"), referencia},
    };
    // QC and HC in base units, as the selection's line save writes them.
    acrescentaFatores(g.linha, v.vazao, v.altura, unidadesDoPadrao(db, padrao));
    // A stored line keeps its rotation and its recommended motor (the motor its scope proposes); a
    // new one turns clockwise and takes the absorbed power as its motor.
    g.linhaSoNova = {{QStringLiteral("SENTIDO_ROTACAO"), QStringLiteral("H")},
                     {QStringLiteral("MOTOR_RECOMENDADO"), numero(v.potenciaAbsorvida)}};

    // Writes the same columns lePolpa reads, the list, the sieves and the materials in turn. Each
    // column must appear just once, so the sieve and material columns stay out of colunasPolpa.
    for (const ColunaPolpa& c : colunasPolpa())
        g.familiaRow.emplace_back(QLatin1String(c.coluna), c.numero ? numero(v.*c.campo) : texto(v.*c.campo));
    for (int i = 0; i < 6; ++i) {
        const QString sufixo = QLatin1String(kSufixosMalha[i]);
        g.familiaRow.emplace_back(QStringLiteral("RET_MALHA_") + sufixo, numero(v.retidas[static_cast<size_t>(i)]));
        g.familiaRow.emplace_back(QStringLiteral("LB_RET_MALHA_") + sufixo, texto(v.malhas[static_cast<size_t>(i)]));
    }
    for (int i = 0; i < kPecas; ++i)
        g.familiaRow.emplace_back(QLatin1String(kColunasMaterial[i]), texto(v.materiais[static_cast<size_t>(i)]));
    return g;
}

LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados)
{
    // The checks come before anything is built, so a refused sheet never reaches the database
    // write. The loaded values go along, for the number checks to compare with.
    if (const auto r = verifica(v, &carregados))
        throw FolhaRecusada(*r);
    Gravacao g = gravacao(db, v);
    // The loaded values are put through the same gravacao as the new ones, so both sides have the
    // same columns and conversions and a difference between them is a change by the user, not one
    // of format.
    g.comCarregada([&] { return gravacao(db, carregados); });
    // Finds the caption of a column from the fields of the sheet, so a refused save can name the
    // field as the user sees it. This function and the one above capture by reference; that holds
    // because `g` is used up by the call below, while `v` and `carregados` still exist.
    g.rotulo = [&](const QString& coluna) {
        return rotuloDaColuna<Valores>(
            coluna, v, [](const Valores& x) { return rotulados(numeros(x), textos(x)); },
            [&](const Valores& x) { return gravacao(db, x); });
    };
    return folhas::grava(db, autor, g, carregados.lida);
}

void exclui(const QSqlDatabase& db, const Autor& autor, const Valores& v, const LeituraDaLinha& lida)
{
    // Only the key is checked: a line can be deleted whatever state its other fields are in. The
    // names of the controls are those the save uses, so a refusal points to the same place on the
    // page.
    const CamposPreambulo campos = camposPreambulo();
    Verificacao()
        .obrigatorio(v.numero, campos.numero, Mensagem("Numero da Proposta obrigatório."))
        .obrigatorio(v.versao, campos.versao, Mensagem("Numero da Versão da Proposta obrigatória."))
        .exige(linhaEscolhida(v).has_value(), Motivo::Obrigatorio, campos.linha, Mensagem("Linha da Proposta obrigatória."))
        .exige();
    // The key carries the trimmed number and version, as in gravacao, so the delete addresses the
    // row that a save of the same sheet would write.
    excluiLinha(db, autor, ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), v.linha, letra(Familia::Polpa)}, Familia::Polpa,
                lida);
}

} // namespace vortiga::folhas::polpa
