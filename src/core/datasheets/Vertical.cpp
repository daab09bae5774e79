/*
 * Turns one vertical pump line into a set of page values and back into database columns. carrega()
 * layers its sources: starting choices, proposal header, line row, catalogue data, then the
 * VERTICAIS row, each overwriting what it also holds. On the way back, grava() runs verifica()
 * before gravacao() builds the columns, and compares them with those of the pages as loaded. The
 * option table in definicoes() drives reading, writing and both families of option lists, while
 * numeros() and textos() describe the typed fields once for the checks and the captions of a
 * refused save.
 */
#include "datasheets/Vertical.h"

#include "datasheets/Listas.h"

#include "db/Sql.h"
#include "scope/Comum.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace vortiga::folhas::vertical {

namespace {

QString u(const char* s)
{
    // The table's literals hold accented letters as UTF-8, so they must be decoded as such: read
    // as Latin-1, "Óleo" would become two wrong characters followed by "leo" and match no stored
    // text. The column names are plain ASCII, which is why coluna() can use QLatin1String.
    return QString::fromUtf8(s);
}

// One option: its column, the sheet's items and codes, and the construction form's texts (in the
// sheet's item order; empty where that form has no such item) with the items it has beyond them.
struct DefinicaoOpcao {
    // Names the column of the VERTICAIS row, used by carrega() to read the choice and by
    // gravacao() to write it, so both directions change together.
    const char* coluna;
    // The first text is what the sheet shows and the second what the row stores. They may differ:
    // "Graxa (com bomba de graxa)" is stored as "graxa (com bomba de graxa)". Changing a second
    // text changes what new saves write, and rows already stored keep the old one.
    std::vector<std::pair<const char*, const char*>> folha; // item, code
    // Runs parallel to `folha` by index, so an item missing here needs an empty text as
    // placeholder; leaving it out would pair the following texts with the wrong items.
    std::vector<const char*> construcao;                    // the construction form's text of each item
    std::vector<const char*> soConstrucao;                  // items only the construction form has
};

// The entries must stand in the order of the Opcao values, because definicao() and both list
// getters index by the enum's number. An entry moved here alone would silently read and write
// another option's column. The item order inside an entry matters as well: Escolha keeps an index,
// and index 0 is the starting choice of a new line.
const std::array<DefinicaoOpcao, kOpcoes>& definicoes()
{
    static const std::array<DefinicaoOpcao, kOpcoes> d{{
        {"BOMBA_TIPO_VER",
         {{"Vertical tipo tubina", "Vertical tipo turbina"},
          {"Vertical tubular", "Vertical tubular"},
          {"Vertical com descarga lateral", "Vertical com descarga lateral"},
          {"Vertical tipo CAN", "Vertical tipo CAN"}},
         {"VERTICAL TIPO TURBINA", "VERTICAL TUBULAR", "VERTICAL COM DESCARGA LATERAL", "VERTICAL TIPO CAN"},
         {}},
        {"ACIONAMENTO_VER",
         {{"Motor elétrico vertical com eixo sólido", "Motor elétrico vertical com eixo sólido"},
          {"Motor elétrico vertical com eixo oco", "Motor elétrico vertical com eixo oco"},
          {"Motor diesel com redutor angular com eixo oco", "Motor diesel com redutor angular com eixo oco"},
          {"Outro", "Outro"}},
         {"MOTOR ELÉTRICO VERTICAL COM EIXO SÓLIDO", "MOTOR ELÉTRICO VERTICAL COM EIXO OCO",
          "MOTOR DIESEL COM REDUTOR ANGULAR COM EIXO OCO", ""},
         {}},
        {"ROTOR_TIPO_VER",
         {{"Fechado", "Fechado"}, {"Aberto", "Aberto"}, {"Tubular", "Tubular"}},
         {"FECHADO", "ABERTO", "TUBULAR"},
         {}},
        {"ROTOR_FLUXO_VER", {{"Radial", "Radial"}, {"Misto", "Misto"}, {"Axial", "Axial"}}, {"RADIAL", "MISTO", "AXIAL"}, {}},
        {"MANC_COL_LUBRIF_VER",
         {{"Pelo próprio líquido bombeado", "Pelo próprio líquido bombeado"},
          {"Graxa (com bomba de graxa)", "graxa (com bomba de graxa)"},
          {"Óleo (com lubrificador)", "Óleo (com lubrificador"},
          {"Água limpa de fonte externa", "Água limpa de fonte externa"}},
         {"PELO PRÓPRIO LÍQUIDO BOMBEADO", "GRAXA (COM BOMBA DE GRAXA)", "ÓLEO (COM LUBRIFICADOR)",
          "ÁGUA LIMPA DE FONTE EXTERNA"},
         {}},
        {"MANC_ESCORA_LUBRIF_VER", {{"Graxa", "Graxa"}, {"Óleo", "Óleo"}}, {"GRAXA", "ÓLEO"}, {}},
        {"MANC_ESCORA_REFRIG_VER", {{"Com", "Com"}, {"Sem", "Sem"}}, {"COM", "SEM"}, {}},
        {"EIXO_ACOPLADOS_VER",
         {{"Com luvas rosqueadas", "Com luvas rosqueadas"}, {"Com luvas bipartidas", "Com luvas bipartidas"}},
         {"ACOPLADOS COM LUVAS ROSQUEADAS", "ACOPLADOS COM LUVAS BIPARTIDAS"},
         {}},
        {"EIXO_TUBO_VER", {{"Com", "Com"}, {"Sem", "Sem"}}, {"COM", "SEM"}, {}},
        {"BOCA_DESC_VER",
         {{"Acima da placa base", "Acima da placa base"}, {"Abaixo da placa base", "Abaixo da placa base"}},
         {"ACIMA DA PLACA BASE", "ABAIXO DA PLACA BASE"},
         {}},
        {"VEDACAO_VER",
         {{"Gaxeta de amianto grafitado", "Gaxeta de amianto grafitado"},
          {"Anel de feltro", "Anel de feltro"},
          {"Sêlo mecânico", "Sêlo mecânico"}},
         {"GAXETA DE AMIANTO", "ANEL DE FELTRO", "SELO MECÂNICO"},
         {"RETENTOR"}},
        {"VEDACAO_LIQUIDO_VER",
         {{"Com", "Com"}, {"Sem", "Sem"}},
         {"COM INJEÇÃO DE LÍQUIDO EXTERNO", "SEM INJEÇÃO DE LÍQUIDO EXTERNO"},
         {}},
    }};
    return d;
}

// No range check: `o` must be a real option, below kOpcoes. The loops over kOpcoes in carrega()
// and gravacao() keep to that by construction.
const DefinicaoOpcao& definicao(Opcao o)
{
    return definicoes()[static_cast<size_t>(o)];
}

// Builds the sheet's list of one option. Each item carries as variants its own shown text and,
// where there is one, the construction form's text. "Anel de feltro" thus has the variants "Anel
// de feltro" and "ANEL DE FELTRO", while "Outro" of the drive has only its own, since its
// construction text is empty.
ListaCodigos montaListaFolha(const DefinicaoOpcao& d)
{
    std::vector<OpcaoCodigo> r;
    for (size_t i = 0; i < d.folha.size(); ++i) {
        OpcaoCodigo o{u(d.folha[i].first), u(d.folha[i].second), {u(d.folha[i].first)}};
        // The size test comes first so that a shorter `construcao` is not read past its end;
        // `*d.construcao[i]` is the first character, zero for an empty text.
        if (i < d.construcao.size() && *d.construcao[i])
            o.variantes << u(d.construcao[i]);
        r.push_back(o);
    }
    return ListaCodigos(std::move(r));
}

// The mirror of montaListaFolha(): the construction form's text is both shown and stored, and the
// sheet's code and item become the variants. Positions are not those of the sheet's list once an
// item is skipped or added, so an index taken from one list must not be used in the other.
ListaCodigos montaListaConstrucao(const DefinicaoOpcao& d)
{
    std::vector<OpcaoCodigo> r;
    for (size_t i = 0; i < d.construcao.size(); ++i) {
        // An empty placeholder gives no item. The drive has four sheet items but only three here,
        // "Outro" being skipped; the sealing goes the other way, with three shared items and
        // "RETENTOR" appended as the fourth.
        if (!*d.construcao[i])
            continue;
        r.push_back(OpcaoCodigo{u(d.construcao[i]), u(d.construcao[i]), {u(d.folha[i].second), u(d.folha[i].first)}});
    }
    for (const char* s : d.soConstrucao)
        r.push_back(OpcaoCodigo{u(s), u(s), {}});
    return ListaCodigos(std::move(r));
}

// Indexed by the number of the Conexao value, in coluna() and in the loop of carrega(), so the
// order here must follow that enum.
const char* const kColunasConexao[kConexoes] = {"CONEXAO_AUX_VER_MANOMETRO", "CONEXAO_AUX_VER_DRENO",
                                                "CONEXAO_AUX_VER_AGUA", "CONEXAO_AUX_VER_LUB"};

const QString kChave = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

} // namespace

QString coluna(Opcao o)
{
    return QLatin1String(definicao(o).coluna);
}

QString coluna(Conexao c)
{
    return QLatin1String(kColunasConexao[static_cast<int>(c)]);
}

const ListaCodigos& lista(Opcao o)
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // returned reference. The twelve elements are written out one by one: a change of kOpcoes has
    // to come with a change of this line and of its twin in listaConstrucao(), or elements are
    // left unfilled.
    static const std::array<ListaCodigos, kOpcoes> l = [] {
        std::vector<ListaCodigos> v;
        for (const DefinicaoOpcao& d : definicoes())
            v.push_back(montaListaFolha(d));
        return std::array<ListaCodigos, kOpcoes>{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    }();
    return l[static_cast<size_t>(o)];
}

const ListaCodigos& listaConstrucao(Opcao o)
{
    static const std::array<ListaCodigos, kOpcoes> l = [] {
        std::vector<ListaCodigos> v;
        for (const DefinicaoOpcao& d : definicoes())
            v.push_back(montaListaConstrucao(d));
        return std::array<ListaCodigos, kOpcoes>{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    }();
    return l[static_cast<size_t>(o)];
}

const ListaCodigos& listaConexao()
{
    // "Sim" must stay first and "Não" second, as valoresIniciais() chooses the starting answer by
    // index 1.
    static const ListaCodigos l{{u("Sim"), u("Sim"), {u("SIM")}}, {u("Não"), u("Não"), {u("NÃO")}}};
    return l;
}

const ListaCodigos& listaConexaoConstrucao()
{
    static const ListaCodigos l{{u("SIM"), u("SIM"), {u("Sim")}}, {u("NÃO"), u("NÃO"), {u("Não")}}};
    return l;
}

const ListaCodigos& listaSentido()
{
    // What is stored is the letter, "H" or "A", not the shown text. gravacao() writes it to two
    // places, SENTIDO_ROTACAO of the line and SENTIDO_ROTAC_VER of the VERTICAIS row.
    static const ListaCodigos l{{u("Horário"), u("H"), {}}, {u("Anti-horário"), u("A"), {}}};
    return l;
}

Valores valoresIniciais()
{
    // The indices refer to the lists above: each option starts at its first item, each auxiliary
    // connection at "Não" and the rotation at "Horário". A list reordered without a look here
    // would change the defaults of new lines.
    Valores v;
    for (Escolha& e : v.opcoes)
        e = Escolha{0, QString()};
    for (Escolha& e : v.conexoes)
        e = Escolha{1, QString()};
    v.sentido = Escolha{0, QString()};
    return v;
}

void limpa(Valores& v)
{
    // Works by copying the few kept values into a fresh set, so a field added to Valores is
    // cleared without a change here. Only the proposal number, version, trade name and unit
    // standard survive. The loaded readings, `lida` and `perdasCarregadas`, go too, as does the
    // head unit in `unidadePerdas`.
    Valores n = valoresIniciais();
    n.numero = v.numero;
    n.versao = v.versao;
    n.nomeFantasia = v.nomeFantasia;
    n.padraoUnitario = v.padraoUnitario;
    v = n;
}

// ---------------------------------------------------------------------------------------------
// Lists

QStringList modelos(const QSqlDatabase& db)
{
    return modelosDaFamilia(db, Familia::Vertical);
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return tamanhosDoModelo(db, modelo);
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    return combinacoesDoModelo(db, modelo);
}

QStringList liquidos(const QSqlDatabase& db)
{
    return liquidosDaFolha(db, OrdemLiquidos::PorNome);
}

Materiais materiais(const QSqlDatabase& db, const QString& modelo, const QString& combinacao)
{
    // Each pair ties a part's name in the material data to the member that receives it.
    // aplicaMateriais() then copies the result to the pages as a separate step, so reading a
    // combination does not by itself change what the user sees.
    return materiaisDe<Materiais>(db, modelo, combinacao,
                                  {{"CORPO", &Materiais::corpo},
                                   {"ROTOR", &Materiais::rotor},
                                   {"EIXO", &Materiais::eixo},
                                   {"LUVA", &Materiais::luva},
                                   {"ANEL DESG. CORPO", &Materiais::anelCorpo},
                                   {"ANEL DESG. ROTOR", &Materiais::anelRotor}});
}

void aplicaMateriais(Valores& v, const Materiais& m)
{
    v.matlCorpo = m.corpo;
    v.matlRotor = m.rotor;
    v.matlEixo = m.eixo;
    v.matlLuva = m.luva;
    v.matlAnelCorpo = m.anelCorpo;
    v.matlAnelRotor = m.anelRotor;
}

void aplicaConstrutivos(const QSqlDatabase& db, Valores& v)
{
    // Without a catalogue row an empty record stands in, and all the fields below are still
    // assigned from it. Values of the previously chosen size therefore do not linger beside the
    // new one.
    const QSqlRecord c = construtivosDe(db, v.modelo, v.tamanho).value_or(QSqlRecord());
    v.peso = mostra(c, "CONSTRUTIVOS_PESO");
    v.gd2 = mostra(c, "GD2");
    // The diameters are kept as text and pass through numeroEmTexto() on their way to the page;
    // gravacao() takes them back through textoDoNumero(). The two conversions belong together,
    // here and for the FLANGE_SUC_DIA_VER and FLANGE_DESC_DIA_VER columns.
    v.sucDiametro = numeroEmTexto(guardado(c, "FLANGE_SUCCAO_DN1"));
    v.descDiametro = numeroEmTexto(guardado(c, "FLANGE_DESCARGA_DN2"));
    v.sucNorma = guardado(c, "FLANGE_SUCCAO_NORMA_CON");
    v.descNorma = guardado(c, "FLANGE_DESCARGA_NORMA_CON");
    v.sucClasse = guardado(c, "FLANGE_SUCCAO_CLASSE_CON");
    v.descClasse = guardado(c, "FLANGE_DESCARGA_CLASSE_CON");
    v.sucPosicao = guardado(c, "FLANGE_SUCCAO_POSICAO_CON");
    v.descPosicao = guardado(c, "FLANGE_DESCARGA_POSICAO_CON");
    v.diametroMax = mostra(c, "DIAM_ROTOR_EXTERNO_MAX");
    v.diametroMin = mostra(c, "DIAM_ROTOR_EXTERNO_MIN");
    v.estagios = mostra(c, "NUM_ESTAGIOS_CON");
}

// ---------------------------------------------------------------------------------------------
// Load

Valores carrega(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    // The header is read before the line, and its unit standard decides the head unit in which the
    // losses are shown further down.
    const Cabecalho cab = leCabecalho(db, autor, numero, versao);
    const LinhaLida lida = leLinha(db, autor, ChaveLinha{numero, versao, linha, QStringLiteral("V")}, Familia::Vertical);
    // Nothing of a line loaded before stays.
    Valores v = valoresIniciais();
    // Keeps the rows as read, which grava() later hands to folhas::grava() from its `carregados`
    // argument. The caller must therefore keep this loaded set untouched beside the one being
    // edited.
    v.lida = lida.lida;
    v.numero = numero;
    v.versao = versao;
    v.linha = QString::number(linha);
    v.nomeFantasia = cab.nomeFantasia;
    v.padraoUnitario = cab.padraoUnitario;
    v.unidadePerdas = unidadesGuardadas(Carga_Padrao_Unitario(db, cab.padraoUnitario)).perda;
    // A new line leaves here with the header values and the starting choices only; there is no
    // model yet to look up in the catalogue.
    if (lida.estado == EstadoLinha::Nova)
        return v;

    const QSqlRecord& l = lida.linha;
    v.tag = guardado(l, "TAG");
    v.qtd = mostra(l, "QTD_BOMBAS");
    v.temperatura = mostra(l, "TEMPERATURA_OPERACAO");
    v.pesoEspecifico = mostra(l, "PESO_ESPECIFICO");
    v.viscosidade = mostra(l, "VISCOSIDADE");
    v.viscosidadeUnidade = guardado(l, "VISCOSIDADE_UNIDADE");
    v.vazao = mostra(l, "VAZAO_NOMINAL");
    v.alturaTotal = mostra(l, "ALTURA_MANOMETRICA_TOTAL");
    v.npshDisponivel = mostra(l, "NPSH_DISPONIVEL");
    v.npshRequerido = mostra(l, "NPSH_REQUERIDO");
    v.rotacao = mostra(l, "ROTACAO_NOMINAL");
    v.frequenciaGuardada = guardado(l, "FREQUENCIA");
    // Only "50" and "60" can be shown as a choice. A stored "55" leaves `frequencia` empty but
    // stays in `frequenciaGuardada`, and gravacao() writes that back while the user chooses
    // nothing, so opening and saving does not erase it.
    v.frequencia = (v.frequenciaGuardada == QLatin1String("50") || v.frequenciaGuardada == QLatin1String("60"))
                       ? v.frequenciaGuardada
                       : QString();
    v.solidos = mostra(l, "SOLIDO_SUSPENSAO");
    // The losses, kept in metres, in the head unit of the standard.
    const QVariant perdas = l.value(QStringLiteral("PERDA_COLUNA_CRIVO"));
    bool numerica = false;
    const double metros = perdas.isNull() ? 0.0 : perdas.toDouble(&numerica);
    if (numerica && std::isfinite(metros)) {
        // Keeps the metres together with the text shown for them; perdas() needs both to tell an
        // untouched field from a retyped one.
        v.perdasCarregadas = carregaFigura(v.unidadePerdas, metros);
        v.perdas = v.perdasCarregadas.mostrado;
    } else {
        v.perdas = mostra(l, "PERDA_COLUNA_CRIVO");
    }
    v.rendimento = mostra(l, "RENDIMENTO_NOMINAL");
    v.motorRecomendado = mostra(l, "MOTOR_RECOMENDADO");
    v.amtShutoff = mostra(l, "AMT_SHUTOFF");
    v.modelo = guardado(l, "MODELO");
    v.tamanho = guardado(l, "TAMANHO");
    v.combinacao = guardado(l, "COMB_MATLS");
    const QString ref = mostra(l, "LINHA_REF_ALTERN").trimmed();
    // An empty reference is shown as "0", the same value inteiroOuZero() is used for on the save.
    v.linhaRefAltern = ref.isEmpty() ? QStringLiteral("0") : ref;
    v.liquido = guardado(l, "LIQUIDO_BOMBEAR");
    v.alternativa = guardado(l, "TIPO_LINHA_PROPOSTA") == QLatin1String("A");
    // Has to run after the model and size are set and before the VERTICAIS row is applied. For a
    // line with that row, its values then replace the catalogue's nozzles, diameters, stages and
    // weight. `gd2` is not read from that row and stays the catalogue's.
    aplicaConstrutivos(db, v);

    if (!lida.familia) {
        // No VERTICAIS row yet: the rotation the line keeps, when it has one.
        const Escolha s = Escolha::de(listaSentido(), guardado(l, "SENTIDO_ROTACAO"));
        // A text matching no item gives a negative index; the starting "Horário" is then kept
        // rather than an empty choice.
        if (s.indice >= 0)
            v.sentido = s;
        // Comes last on both ways out, once the number fields are filled, since numeros() only
        // points at the values in `v`.
        arredondaCarregados(numeros(v));
        return v;
    }
    // From here on the stored row wins over the catalogue, even for fields aplicaConstrutivos()
    // has just filled. A size whose catalogue data changed later therefore still shows what this
    // line was saved with.
    const QSqlRecord& f = *lida.familia;
    v.peso = mostra(f, "PESO_TOTAL_VER");
    // The bowls' power, as the printed sheet gives it under the same caption: the line's absorbed
    // power is the pump's whole (the bowls' and the bearings'), shown as the total.
    v.potenciaBombeador = mostra(f, "POTENCIA_ABSORVIDA_BOMBEADOR");
    v.potenciaMancais = mostra(f, "POTENCIA_DISSIP_MANCAIS_VER");
    v.submergencia = mostra(f, "SUBMERGENCIA_MIN_VER");
    for (int i = 0; i < kOpcoes; ++i) {
        const auto o = static_cast<Opcao>(i);
        // Reads by the same list that gravacao() writes with, so a choice goes out and comes back
        // through one table.
        v.opcao(o) = escolhaGuardada(lista(o), f, definicao(o).coluna);
    }
    for (int i = 0; i < kConexoes; ++i)
        v.conexoes[static_cast<size_t>(i)] = escolhaGuardada(listaConexao(), f, kColunasConexao[i]);
    v.sentido = escolhaGuardada(listaSentido(), f, "SENTIDO_ROTAC_VER");
    v.matlCorpo = guardado(f, "MATL_CORPO_VER");
    v.matlRotor = guardado(f, "MATL_ROTOR_VER");
    v.matlEixo = guardado(f, "MATL_EIXO_VER");
    v.matlLuva = guardado(f, "MATL_LUVA_VER");
    v.matlAnelCorpo = guardado(f, "MATL_ANEL_DESG_CORPO_VER");
    v.matlAnelRotor = guardado(f, "MATL_ANEL_DESG_ROTOR_VER");
    v.sucDiametro = numeroEmTexto(guardado(f, "FLANGE_SUC_DIA_VER"));
    v.sucNorma = guardado(f, "FLANGE_SUC_NORMA_VER");
    v.sucClasse = guardado(f, "FLANGE_SUC_CLASS_VER");
    v.sucPosicao = guardado(f, "FLANGE_SUC_POSICAO_VER");
    v.descDiametro = numeroEmTexto(guardado(f, "FLANGE_DESC_DIA_VER"));
    v.descNorma = guardado(f, "FLANGE_DESC_NORMA_VER");
    v.descClasse = guardado(f, "FLANGE_DESC_CLASS_VER");
    v.descPosicao = guardado(f, "FLANGE_DESC_POSICAO_VER");
    v.diametroMax = mostra(f, "DIA_ROTOR_MAX_VER");
    v.diametroMin = mostra(f, "DIA_ROTOR_MIN_VER");
    v.projInterno = mostra(f, "DIA_ROTOR_PROJ_VER");
    v.projExterno = mostra(f, "DIA_ROTOR_PROJ_EXT_VER");
    v.estagios = mostra(f, "NUM_ESTAG_VER");
    v.diametroTubos = mostra(f, "DIA_TUBO_COL_VER");
    v.comprCrivo = mostra(f, "COMPRIM_CRIVO_SUC_VER");
    v.mancaisColuna = mostra(f, "NUM_MANCAIS_COL_VER");
    v.comprBombeador = mostra(f, "COMPRIM_BOMBEADOR_VER");
    v.qtdTubos = mostra(f, "TUBO_COL_QTD_VER");
    v.comprTubos = mostra(f, "TUBO_COL_COMPRIM_VER");
    v.comprTuboSuperior = mostra(f, "TUBO_SUP_COMPR_VER");
    v.comprHaste = mostra(f, "TOTAL_HASTE_COMPR_VER");
    v.alturaNominal = mostra(f, "ALTURA_MANOM_NOMINAL");
    v.potenciaTotal = mostra(f, "POTENCIA_ABSORVIDA_TOTAL");
    arredondaCarregados(numeros(v));
    return v;
}

// ---------------------------------------------------------------------------------------------
// Checks

namespace {

std::vector<CampoTexto> textos(const Valores& v)
{
    // Each entry holds a pointer into `v`, the field's name, its caption and the most characters
    // allowed: 60 for the liquid, 10 for the combination. `v` must outlive the list, so never pass
    // a temporary and keep the result.
    return {
        {&v.tag, "Edit17", "Tag", 30},
        {&v.liquido, "cbLiquido_Bombear", "Líquido a bombear", 60},
        {&v.sucDiametro, "fDataSheetVert2/Edit5", "Diam.(mm) (Sucção)", 10},
        {&v.sucNorma, "fDataSheetVert2/Edit40", "Norma", 20},
        {&v.sucClasse, "fDataSheetVert2/Edit42", "Classe pressão", 20},
        {&v.sucPosicao, "fDataSheetVert2/Edit44", "Posição", 20},
        {&v.descDiametro, "fDataSheetVert2/Edit6", "Diam.(mm) (Descarga)", 10},
        {&v.descNorma, "fDataSheetVert2/Edit41", "Norma", 20},
        {&v.descClasse, "fDataSheetVert2/Edit43", "Classe pressão", 20},
        {&v.descPosicao, "fDataSheetVert2/Edit45", "Posição", 20},
        {&v.combinacao, "cbComb_Matls", "Combinação", 10},
        {&v.matlCorpo, "eMatl_Corpo_Ver", "Corpo", 30},
        {&v.matlRotor, "eMatl_Rotor_Ver", "Rotor", 30},
        {&v.matlEixo, "eMatl_Eixo_Ver", "Eixo", 30},
        {&v.matlLuva, "eMatl_Luva_Ver", "Luva", 30},
        {&v.matlAnelCorpo, "eMatl_Anel_Desg_Corpo_Ver", "Anel Desg Corpo", 30},
        {&v.matlAnelRotor, "eMatl_Anel_Desg_Rotor_Ver", "Anel Desg Rotor", 30},
    };
}

// An empty material combination is stored as "00".
QString combinacaoGravada(const Valores& v)
{
    const QString c = v.combinacao.trimmed();
    return c.isEmpty() ? QStringLiteral("00") : c;
}

// "Proj. Ext" left empty takes "Proj. Int.".
QString projExternoGravado(const Valores& v)
{
    // With both fields empty the result is empty too. The fallback applies to the stored column
    // only; the page's own field is left as typed.
    return v.projExterno.trimmed().isEmpty() ? v.projInterno : v.projExterno;
}

} // namespace

std::vector<CampoNumero> numeros(const Valores& v)
{
    // The vertical pages take any number in their fields; counts are whole numbers, the efficiency a
    // percentage, and a temperature may be below zero.
    const numero::Campo inteiro = numero::Campo::inteiro();
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo porcento = numero::Campo::decimal().entre(0, 100);
    // The entries point into `v` and are valid only as long as it is. Their order is that in which
    // verifica() hands them to the number checks. The two nozzle diameters also appear in
    // textos(), so they are checked both as numbers and for their ten characters.
    return {
        {&v.qtd, "fDataSheetVert1/Edit8", "Qtde", inteiro},
        {&v.linhaRefAltern, "eLinha_Ref_Altern", "Linha de Referência:", inteiro},
        {&v.solidos, "eSolido_Suspensao", "Sólidos em suspensão", decimal},
        {&v.temperatura, "eTemperatura_Operacao", "Temperatura de operação", numero::Campo::comSinal()},
        {&v.pesoEspecifico, "ePeso_Especifico", "Peso específico", decimal},
        {&v.viscosidade, "eViscosidade", "Viscosidade", decimal},
        {&v.vazao, "eVazao_Nominal", "Vazão nominal", decimal},
        {&v.alturaNominal, "eAltura_Manom_Nominal", "Altura monométrica nominal", decimal},
        {&v.perdas, "ePerda_Coluna_Crivo", "Perdas no crivo, coluna, curva", decimal},
        {&v.alturaTotal, "eAltura_Manometrica_Total", "Altura manométrica total", decimal},
        {&v.npshRequerido, "eNpsh_Requerido", "NPSH requerido", decimal, nullptr, false, 2},
        {&v.npshDisponivel, "eNpsh_Disponivel", "NPSH disponível", decimal},
        {&v.rotacao, "eRotacao_Nominal", "Rotação nominal", decimal},
        {&v.rendimento, "eRendimento_Nominal", "Rendimento do bombeador", porcento, nullptr, false, 2},
        {&v.potenciaBombeador, "ePotencia_Absorvida_Nominal", "Potência abs. no bombeador", decimal, nullptr, false, 3},
        {&v.potenciaMancais, "ePotencia_Dissip_Mancais_Ver", "Pot. dissip. mancais/gaxeta", decimal, nullptr, false, 3},
        {&v.potenciaTotal, "ePotencia_Absorvida_Total", "Potência absorvida total", decimal, nullptr, false, 3},
        {&v.motorRecomendado, "eMotor_Recomendado", "Motor recomendado", decimal},
        {&v.amtShutoff, "eAmt_Shutoff", "AMT de Shut-off", decimal, nullptr, false, 2},
        {&v.submergencia, "eSubmergencia_Min_Ver", "Submergência mínima", decimal},
        {&v.diametroMax, "fDataSheetVert2/Edit7", "Máx:", decimal},
        {&v.diametroMin, "fDataSheetVert2/Edit10", "Min:", decimal},
        {&v.projInterno, "fDataSheetVert2/Edit11", "Proj. Int.", decimal},
        {&v.projExterno, "fDataSheetVert2/Edit21", "Proj. Ext", decimal},
        {&v.comprBombeador, "fDataSheetVert2/Edit16", "Comprimento do bombeador", decimal},
        {&v.qtdTubos, "fDataSheetVert2/Edit12", "Quant. de tubos da coluna", inteiro},
        {&v.comprTubos, "fDataSheetVert2/Edit17", "Compr. tubos da coluna", decimal},
        {&v.estagios, "fDataSheetVert2/Edit14", "Número de estágios", inteiro},
        {&v.comprTuboSuperior, "fDataSheetVert2/Edit15", "Compr. tubo superior", decimal},
        {&v.diametroTubos, "fDataSheetVert2/Edit13", "Diâm. dos tubos da coluna", decimal},
        {&v.comprHaste, "fDataSheetVert2/Edit18", "Compr. total da haste", decimal},
        {&v.mancaisColuna, "fDataSheetVert2/Edit9", "N.mancais radiais na coluna", inteiro},
        {&v.comprCrivo, "fDataSheetVert2/Edit26", "Compr. do crivo de sucção", decimal},
        {&v.peso, "fDataSheetVert2/Edit19", "Peso total da bomba", decimal},
        {&v.sucDiametro, "fDataSheetVert2/Edit5", "Diam.(mm) (Sucção)", decimal, nullptr, true},
        {&v.descDiametro, "fDataSheetVert2/Edit6", "Diam.(mm) (Descarga)", decimal, nullptr, true},
    };
}

Verificacao verifica(const Valores& v, const Valores* carregados)
{
    // The mandatory fields come first, then the numbers, then the text widths. Passing the loaded
    // values gives the number check a list to compare with, built in the same order by the same
    // function; without them that list is empty.
    Verificacao c;
    CamposPreambulo campos;
    // Only the quantity's field name is set here; the other names of the common opening checks
    // stay at the defaults of CamposPreambulo.
    campos.qtd = QStringLiteral("fDataSheetVert1/Edit8");
    c.preambulo({v.numero, v.versao, numeroDoItem(v.linha), v.modelo, v.tamanho, v.qtd}, campos)
        .obrigatorio(v.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(v.alturaTotal, QStringLiteral("eAltura_Manometrica_Total"),
                     Mensagem("Altura Manométrica Total obrigatória."))
        .obrigatorio(v.npshDisponivel, QStringLiteral("eNpsh_Disponivel"), Mensagem("NPSH Disponível obrigatório."));
    c.numeros(numeros(v), carregados ? numeros(*carregados) : std::vector<CampoNumero>{})
        .larguras(textos(v), Mensagem("O valor de \"%1\" tem mais de %2 caracteres."));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Save

namespace {

// The losses typed in the unit shown, kept in metres; as stored while untouched.
QVariant perdas(const Valores& v)
{
    // Returning the loaded metres avoids a drift from rounding. If 10 m were shown as 32.8 ft,
    // converting that text back would give about 9.997 m, and the column would count as changed
    // though nobody touched it. Spaces around the text do not count as an edit.
    if (v.perdasCarregadas.valor && v.perdas.trimmed() == v.perdasCarregadas.mostrado.trimmed())
        return *v.perdasCarregadas.valor;
    // Reached for a typed value. When the unit needs no conversion, or the text gives no number,
    // the last line treats it like any other number field.
    if (v.unidadePerdas.convertida())
        if (const std::optional<double> m = v.unidadePerdas.guarda(v.perdas, numero::Campo::decimal()))
            return *m;
    return folhas::numero(v.perdas);
}

} // namespace

Gravacao gravacao(const Valores& v)
{
    Gravacao g;
    g.chave = ChaveLinha{v.numero.trimmed(), v.versao.trimmed(), numeroDoItem(v.linha).value_or(0), QStringLiteral("V")};
    g.familia = Familia::Vertical;
    // The same code goes to COMB_MATLS of the line and COD_COMBINACAO_VER of the VERTICAIS row, so
    // it is worked out once to keep the two equal.
    const QString comb = combinacaoGravada(v);
    const QString frequencia = v.frequencia.isEmpty() ? v.frequenciaGuardada : v.frequencia;
    auto n = [](const QString& t) { return folhas::numero(t); };
    // These columns are written for new and stored lines alike. ROTACAO_CURVA receives the rated
    // speed as well, DATA_LINHA takes the day of the save, and an unset frequency goes in as a
    // null text instead of an empty one.
    g.linha = {
        {QStringLiteral("TAG"), texto(v.tag)},
        {QStringLiteral("QTD_BOMBAS"), inteiroOuZero(v.qtd)},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto(v.liquido)},
        {QStringLiteral("TEMPERATURA_OPERACAO"), n(v.temperatura)},
        {QStringLiteral("PESO_ESPECIFICO"), n(v.pesoEspecifico)},
        {QStringLiteral("VISCOSIDADE"), n(v.viscosidade)},
        {QStringLiteral("DATA_LINHA"), hoje()},
        {QStringLiteral("VAZAO_NOMINAL"), n(v.vazao)},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), n(v.alturaTotal)},
        {QStringLiteral("NPSH_DISPONIVEL"), n(v.npshDisponivel)},
        {QStringLiteral("NPSH_REQUERIDO"), n(v.npshRequerido)},
        {QStringLiteral("AMT_SHUTOFF"), n(v.amtShutoff)},
        {QStringLiteral("MOTOR_RECOMENDADO"), n(v.motorRecomendado)},
        {QStringLiteral("ROTACAO_NOMINAL"), n(v.rotacao)},
        {QStringLiteral("RENDIMENTO_NOMINAL"), n(v.rendimento)},
        {QStringLiteral("SOLIDO_SUSPENSAO"), n(v.solidos)},
        {QStringLiteral("FREQUENCIA"), frequencia.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(frequencia)},
        {QStringLiteral("PERDA_COLUNA_CRIVO"), perdas(v)},
        {QStringLiteral("MODELO"), texto(v.modelo)},
        {QStringLiteral("TAMANHO"), texto(v.tamanho)},
        {QStringLiteral("COMB_MATLS"), comb},
        {QStringLiteral("ROTACAO_CURVA"), n(v.rotacao)},
        {QStringLiteral("LINHA_REF_ALTERN"), inteiroOuZero(v.linhaRefAltern)},
    };
    // The letter of the rotation goes to the line as well; a stored text no item matches leaves it.
    if (v.sentido.indice >= 0)
        g.linha.emplace_back(QStringLiteral("SENTIDO_ROTACAO"), v.sentido.grava(listaSentido()));
    // Written on each save, so clearing the alternative mark turns a stored "A" back into "B".
    // carrega() takes any type other than "A" as not alternative, hence such a line is also
    // written as "B".
    g.linha.emplace_back(QStringLiteral("TIPO_LINHA_PROPOSTA"), v.alternativa ? QStringLiteral("A") : QStringLiteral("B"));
    // The sheet has no unit field: a new line is in cSt, a stored one keeps the unit it has.
    // A new line's absorbed power is the pump's whole, as the selection writes it.
    g.linhaSoNova = {{QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
                     {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), n(v.potenciaTotal)}};

    // A reference into `g`: what is added to `f` below is already in the result.
    Colunas& f = g.familiaRow;
    f = {
        {QStringLiteral("POTENCIA_ABSORVIDA_BOMBEADOR"), n(v.potenciaBombeador)},
        {QStringLiteral("POTENCIA_DISSIP_MANCAIS_VER"), n(v.potenciaMancais)},
        {QStringLiteral("SUBMERGENCIA_MIN_VER"), n(v.submergencia)},
    };
    // The columns come from the option table, so a new option needs an entry there and a higher
    // kOpcoes, not another line here.
    for (int i = 0; i < kOpcoes; ++i) {
        const auto o = static_cast<Opcao>(i);
        f.emplace_back(coluna(o), v.opcao(o).grava(lista(o)));
    }
    for (int i = 0; i < kConexoes; ++i)
        f.emplace_back(coluna(static_cast<Conexao>(i)), v.conexoes[static_cast<size_t>(i)].grava(listaConexao()));
    // Kept in a list of its own because the options and connections are added by loops in between;
    // it is appended to the row at the end.
    const Colunas resto{
        {QStringLiteral("COD_COMBINACAO_VER"), comb},
        {QStringLiteral("MATL_CORPO_VER"), texto(v.matlCorpo)},
        {QStringLiteral("MATL_ROTOR_VER"), texto(v.matlRotor)},
        {QStringLiteral("MATL_EIXO_VER"), texto(v.matlEixo)},
        {QStringLiteral("MATL_LUVA_VER"), texto(v.matlLuva)},
        {QStringLiteral("MATL_ANEL_DESG_CORPO_VER"), texto(v.matlAnelCorpo)},
        {QStringLiteral("MATL_ANEL_DESG_ROTOR_VER"), texto(v.matlAnelRotor)},
        {QStringLiteral("FLANGE_SUC_DIA_VER"), texto(textoDoNumero(v.sucDiametro))},
        {QStringLiteral("FLANGE_SUC_NORMA_VER"), texto(v.sucNorma)},
        {QStringLiteral("FLANGE_SUC_CLASS_VER"), texto(v.sucClasse)},
        {QStringLiteral("FLANGE_SUC_POSICAO_VER"), texto(v.sucPosicao)},
        {QStringLiteral("FLANGE_DESC_DIA_VER"), texto(textoDoNumero(v.descDiametro))},
        {QStringLiteral("FLANGE_DESC_NORMA_VER"), texto(v.descNorma)},
        {QStringLiteral("FLANGE_DESC_CLASS_VER"), texto(v.descClasse)},
        {QStringLiteral("FLANGE_DESC_POSICAO_VER"), texto(v.descPosicao)},
        {QStringLiteral("DIA_ROTOR_MAX_VER"), n(v.diametroMax)},
        {QStringLiteral("DIA_ROTOR_MIN_VER"), n(v.diametroMin)},
        {QStringLiteral("DIA_ROTOR_PROJ_VER"), n(v.projInterno)},
        {QStringLiteral("DIA_ROTOR_PROJ_EXT_VER"), n(projExternoGravado(v))},
        {QStringLiteral("NUM_ESTAG_VER"), n(v.estagios)},
        {QStringLiteral("DIA_TUBO_COL_VER"), n(v.diametroTubos)},
        {QStringLiteral("COMPRIM_CRIVO_SUC_VER"), n(v.comprCrivo)},
        {QStringLiteral("NUM_MANCAIS_COL_VER"), n(v.mancaisColuna)},
        {QStringLiteral("COMPRIM_BOMBEADOR_VER"), n(v.comprBombeador)},
        {QStringLiteral("TUBO_COL_QTD_VER"), n(v.qtdTubos)},
        {QStringLiteral("TUBO_COL_COMPRIM_VER"), n(v.comprTubos)},
        {QStringLiteral("TUBO_SUP_COMPR_VER"), n(v.comprTuboSuperior)},
        {QStringLiteral("TOTAL_HASTE_COMPR_VER"), n(v.comprHaste)},
        {QStringLiteral("ALTURA_MANOM_NOMINAL"), n(v.alturaNominal)},
        {QStringLiteral("POTENCIA_ABSORVIDA_TOTAL"), n(v.potenciaTotal)},
        {QStringLiteral("PESO_TOTAL_VER"), n(v.peso)},
        // The rotation is kept in the VERTICAIS row, which the selection writes and the printed sheet reads.
        {QStringLiteral("SENTIDO_ROTAC_VER"), v.sentido.grava(listaSentido())},
    };
    f.insert(f.end(), resto.begin(), resto.end());
    return g;
}

LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Valores& v, const Valores& carregados)
{
    // Must precede gravacao(), which assumes checked values and reports nothing itself. Passing
    // the loaded pages lets the number check compare with them.
    verifica(v, &carregados).exige();
    Gravacao g = gravacao(v);
    // The loaded pages go through the same gravacao() as the edited ones, so defaults filled in on
    // the way cannot look like edits: a combination empty at load and still empty gives "00" on
    // both sides.
    g.comCarregada([&] { return gravacao(carregados); });
    // Finds the caption for a column by relating what gravacao() writes to the fields listed in
    // numeros() and textos(). The lambda holds `v` by reference, which is sound because `g` does
    // not outlive this call.
    g.rotulo = [&](const QString& coluna) {
        return rotuloDaColuna<Valores>(
            coluna, v, [](const Valores& x) { return rotulados(numeros(x), textos(x)); },
            [](const Valores& x) { return gravacao(x); });
    };
    // Receives the rows as the load read them, not a fresh reading, so that a change made by
    // someone else in the meantime can be noticed. The returned reading replaces the old one for a
    // sheet that stays open.
    return folhas::grava(db, autor, g, carregados.lida);
}

void exclui(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha,
            const LeituraDaLinha& lida)
{
    // The "V" of the key and Familia::Vertical must agree, as they do in carrega() and gravacao():
    // both tell that the line belongs to this family.
    excluiLinha(db, autor, ChaveLinha{numero, versao, linha, QStringLiteral("V")}, Familia::Vertical, lida);
}

} // namespace vortiga::folhas::vertical
