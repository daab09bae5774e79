/*
 * Carries a submersible pump line between the database and the three pages of a Folha. carrega
 * reads the proposal header, the line row and the SUBMERSIVEL row, turns to the catalogue for what
 * that row would have held when there is none, and adds the motor's data from the accessory row.
 * On a save, grava runs verifica against the sheet as loaded, lets gravacao turn the pages into
 * column values and hands them with the reading in `lida` to folhas::grava. The option lists serve
 * both directions, so a field must be loaded and saved with the same list.
 */
#include "datasheets/Submersivel.h"

#include "datasheets/Listas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "scope/Comum.h"
#include "scope/Submersivel.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vortiga::folhas::submersivel {

namespace {

// Used for the model list, the row reading, the save and the delete; its letter is also the sheet
// type in the line key and in the motor query.
const Familia kFamilia = Familia::Submersivel;

// The literals hold accented text such as "PÁ ÚNICA", which has to be decoded as UTF-8 to compare
// equal to stored texts.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A number kept in a text column: trimmed, empty giving "0".
// A whole number kept as text (frequency, poles): the number read, "0" when empty.
QString textoOuZero(const QString& texto)
{
    // An empty or blank text gives "0" and "60" gives "60". A text that is no whole number, such
    // as "60 Hz", comes back trimmed but otherwise unchanged, so an odd stored value is not turned
    // into a zero.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    const QVariant n = inteiroOuZero(t);
    return n.isNull() ? t : n.toString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Options

const ListaCodigos& listaBipartida()
{
    // An entry holds the text in page form, the upper-case form and, in the inner braces, further
    // spellings of the same option. The list is built on the first call and then shared, so the
    // returned reference stays valid.
    static const ListaCodigos l{{u("Radialmente"), u("RADIALMENTE"), {u("BIPARTIDA RADIALMENTE")}},
                                {u("Axialmente"), u("AXIALMENTE"), {u("BIPARTIDA AXIALMENTE")}}};
    return l;
}

const ListaCodigos& listaMontagem()
{
    // "MOVEL" without the accent is listed as a further spelling of the second option.
    static const ListaCodigos l{{u("Fixa"), u("FIXA"), {}}, {u("Móvel"), u("MÓVEL"), {u("MOVEL")}}};
    return l;
}

const ListaCodigos& listaRotorTipo()
{
    static const ListaCodigos l{{u("Pá única"), u("PÁ ÚNICA"), {}}, {u("Triturador"), u("TRITURADOR"), {}},
                                {u("Vortex"), u("VORTEX"), {}}};
    return l;
}

const ListaCodigos& listaRotorEntrada()
{
    static const ListaCodigos l{{u("Simples"), u("SIMPLES"), {}}, {u("Dupla"), u("DUPLA"), {}}};
    return l;
}

const ListaCodigos& listaRotorFluxo()
{
    static const ListaCodigos l{{u("Radial"), u("RADIAL"), {}}};
    return l;
}

const ListaCodigos& listaVedacaoSuperior()
{
    // "SÊLO MECÂNICO" is a further spelling here and in the lower seal's list, but stands for
    // steel/carbon here and for "carb.sil." there. The two lists can therefore not be merged or
    // swapped.
    static const ListaCodigos l{{u("Retentor"), u("RETENTOR"), {}},
                                {u("Selo mecânico aço/carvão"), u("SELO MECÂNICO AÇO/CARVÃO"), {u("SÊLO MECÂNICO")}}};
    return l;
}

const ListaCodigos& listaVedacaoInferior()
{
    static const ListaCodigos l{{u("Selo mecânico carb.sil."), u("SELO MECÂNICO CARB.SIL."), {u("SÊLO MECÂNICO")}}};
    return l;
}

// This text is no entry of listaVedacaoInferior. gravacao writes it when the lower seal yields a
// blank text, so the column states that there is no seal instead of staying empty.
QString semVedacaoInferior()
{
    return u("Sem vedação inferior");
}

// Suggestions only: verifica limits the length of the voltage and does not compare it with this
// list.
QStringList tensoes()
{
    return {QStringLiteral("220"), QStringLiteral("380"), QStringLiteral("720")};
}

// An empty answer becomes no value at all, which lets carrega tell "not computable" from a result
// and keep the stored number of poles.
std::optional<QString> polosDaRotacao(const QString& rotacao, const QString& frequencia)
{
    const QString p = escopo::submersivel::numPolos(rotacao, frequencia);
    if (p.isEmpty())
        return std::nullopt;
    return p;
}

DadosAcionador acionadorDaLinha(const QSqlDatabase& db, const ChaveLinha& chave, const QString& tensao)
{
    // Works in two steps: the accessory row of the line's motor, then the catalogue row of that
    // motor. Without the first the whole result is empty; without the second only current,
    // efficiency, power factor and cable type are.
    DadosAcionador d;
    const auto motor = db::first(db,
                                 QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ? AND "
                                                "ACESSORIO_PARA_BOMBA = 'MOTOR'"),
                                 {chave.numero, chave.versao, chave.linha, letra(kFamilia)});
    if (!motor)
        return d;
    // Builds the column name from its number, so ca(3) reads "CA3". The temporary byte array lives
    // until the end of the full expression, so the pointer stays valid during the call.
    auto ca = [&](int n) { return guardado(*motor, QStringLiteral("CA%1").arg(n).toLatin1().constData()); };
    d.potenciaNominal = escopo::numeroMostrado(ca(3));
    d.modeloTipo = ca(6);
    d.velocidadeAssincrona = escopo::numeroMostrado(ca(5));
    d.numFases = ca(10);
    d.enrolamento = ca(2);
    d.classeProtecao = ca(8);
    d.classeIsolacao = ca(9);
    // The motor's catalogue row: its code (the row's item code, else CA6) and the line's voltage.
    QString codigo = guardado(*motor, "CODIGO_SYMIX");
    // `modeloTipo` was filled from CA6 above, so this fallback depends on that step having run.
    if (codigo.isEmpty())
        codigo = d.modeloTipo;
    // Code and voltage must both match: a motor listed only for 380 is not found for a line at
    // 220, and the four fields below stay empty.
    if (const auto m = db::first(db,
                                 QStringLiteral("SELECT * FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = ? AND TENSAO_OPERACAO = ?"),
                                 {codigo, tensao.trimmed()})) {
        d.corrente = escopo::numeroMostrado(guardado(*m, "CORRENTE_NOMINAL_100"));
        d.eficiencia = escopo::numeroMostrado(guardado(*m, "EFICIENCIA_100"));
        d.fatorPotencia = escopo::numeroMostrado(guardado(*m, "FATOR_POTENCIA_100"));
        d.tipoCabo = guardado(*m, "TIPO_CABO_FORCA");
    }
    return d;
}

std::optional<int> linhaDoItem(const Folha& f)
{
    // The item is text on the page. When it gives no number, verifica receives an absent line,
    // while gravacao falls back to 0.
    return numeroDoItem(f.p1.item);
}

// ---------------------------------------------------------------------------------------------
// Lists and load

QStringList modelos(const QSqlDatabase& db)
{
    return modelosDaFamilia(db, kFamilia);
}

QStringList tamanhos(const QSqlDatabase& db, const QString& modelo)
{
    return tamanhosDoModelo(db, modelo);
}

QStringList liquidos(const QSqlDatabase& db)
{
    return liquidosDaFolha(db, OrdemLiquidos::PorNome);
}

namespace {

// The catalogue's values that the line never stores: largest solid, stages, impeller diameters.
void aplicaSoCatalogo(const QSqlRecord& r, Folha& f)
{
    // Runs on both load paths, with or without a SUBMERSIVEL row. gravacao writes none of these
    // four values, so they have to be fetched again on each load.
    f.p1.larguraSolidos = mostra(r, "LARGURA_SOLIDOS");
    f.p2.numEstagios = mostra(r, "NUM_ESTAGIOS_CON");
    f.p2.diamMax = guardado(r, "DIAM_ROTOR_INTERNO_MAX");
    f.p2.diamMin = guardado(r, "DIAM_ROTOR_INTERNO_MIN");
}

} // namespace

// Fills the sheet with the catalogue's data for the model and size already in `f`, which must be
// set first. Without a catalogue row it returns early and `f` keeps what it had; with one,
// submergence and nozzles are overwritten.
void aplicaConstrutivos(const QSqlDatabase& db, Folha& f)
{
    const auto r = construtivosDe(db, f.p1.modelo, f.p1.tamanho);
    if (!r)
        return;
    aplicaSoCatalogo(*r, f);
    f.p1.submergencia = mostra(*r, "SUBMERGENCIA_MIN");
    Pagina2& p = f.p2;
    auto t = [&](const char* coluna) { return guardado(*r, coluna); };
    // The four texts are placed by position: diameter, standard, class, position. Two of them
    // swapped would still compile. Suction data goes to `bomba` and discharge data to `curva`.
    p.bomba = {t("FLANGE_SUCCAO_DN1"), t("FLANGE_SUCCAO_NORMA_CON"), t("FLANGE_SUCCAO_CLASSE_CON"), t("FLANGE_SUCCAO_POSICAO_CON")};
    p.curva = {t("FLANGE_DESCARGA_DN2"), t("FLANGE_DESCARGA_NORMA_CON"), t("FLANGE_DESCARGA_CLASSE_CON"),
               t("FLANGE_DESCARGA_POSICAO_CON")};
    // Each column has to be paired with the list of its own option, because the codes have a
    // meaning only within that list.
    escolheSeCasa(p.carcaca, listaBipartida(), t("CARCACA_TIPO"));
    escolheSeCasa(p.montagem, listaMontagem(), t("CARCACA_MONTAGEM"));
    escolheSeCasa(p.rotorTipo, listaRotorTipo(), t("ROTOR_TIPO_CON"));
    escolheSeCasa(p.rotorEntrada, listaRotorEntrada(), t("ROTOR_ENTRADA"));
    escolheSeCasa(p.rotorFluxo, listaRotorFluxo(), t("ROTOR_FLUXO_CON"));
}

// The order of the steps matters: the line row gives the model and size that pick the catalogue
// row, the family row gives the voltage, and the motor look-up needs that voltage. `item` is the
// text for the page and `chave.linha` the number for the queries, so both must name the same line.
Folha carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const QString& item)
{
    // Everything starts empty: nothing of a line loaded before stays.
    Folha f;
    f.p1.numero = chave.numero;
    f.p1.versao = chave.versao;
    f.p1.item = item;
    f.p1.referencia = QString::number(chave.linha);

    const Cabecalho cab = leCabecalho(db, autor, chave.numero, chave.versao);
    f.p1.nomeFantasia = cab.nomeFantasia;
    f.p1.padraoUnitario = cab.padraoUnitario;

    const LinhaLida lida = leLinha(db, autor, chave, kFamilia);
    f.estado = lida.estado;
    f.lida = lida.lida;
    Pagina1& p = f.p1;
    // In any other state the line's fields on this page stay empty, and the steps below still run
    // with what there is.
    if (lida.estado == EstadoLinha::Existente) {
        const QSqlRecord& l = lida.linha;
        auto m = [&](const char* coluna) { return mostra(l, coluna); };
        auto t = [&](const char* coluna) { return guardado(l, coluna); };
        p.tag = t("TAG");
        p.qtd = m("QTD_BOMBAS");
        p.liquido = t("LIQUIDO_BOMBEAR");
        p.temperatura = m("TEMPERATURA_OPERACAO");
        p.pesoEspecifico = m("PESO_ESPECIFICO");
        p.viscosidade = m("VISCOSIDADE");
        p.viscosidadeUnidade = t("VISCOSIDADE_UNIDADE");
        p.vazao = m("VAZAO_NOMINAL");
        p.motorRecomendado = m("MOTOR_RECOMENDADO");
        p.altura = m("ALTURA_MANOMETRICA_TOTAL");
        p.rotacao = m("ROTACAO_NOMINAL");
        p.rendimento = m("RENDIMENTO_NOMINAL");
        p.potenciaAbsorvida = m("POTENCIA_ABSORVIDA_NOMINAL");
        p.amtShutoff = m("AMT_SHUTOFF");
        p.vazaoMinima = m("VAZAO_MINIMA_CONTINUA");
        p.modelo = t("MODELO");
        p.tamanho = t("TAMANHO");
        f.p3.frequencia = t("FREQUENCIA");
        // An alternative keeps the reference it was stored with; a basic line is its own reference.
        if (t("TIPO_LINHA_PROPOSTA") == QLatin1String("A")) {
            p.alternativa = true;
            p.referencia = m("LINHA_REF_ALTERN");
        }
    }

    // A line with its SUBMERSIVEL row keeps what the row holds (nozzles, options, submergence); the
    // catalogue fills them only for a line without one, and gives the values never stored.
    const std::optional<QSqlRecord>& sub = lida.familia;
    f.temFamilia = sub.has_value();
    Pagina2& q = f.p2;
    Pagina3& r = f.p3;
    if (!sub) {
        aplicaConstrutivos(db, f);
    } else {
        // aplicaConstrutivos would replace the saved nozzles, options and submergence with
        // catalogue values, so only the part that is never stored is taken here.
        if (const auto c = construtivosDe(db, p.modelo, p.tamanho))
            aplicaSoCatalogo(*c, f);
        auto s = [&](const char* coluna) { return mostra(*sub, coluna); };
        auto t = [&](const char* coluna) { return guardado(*sub, coluna); };
        p.submergencia = s("SUBMERGENCIA_MINIMA");
        q.bomba = {t("FLANGE_BOMBA_DIAM_SUBVEL"), t("FLANGE_BOMBA_NORMA_SUBVEL"), t("FLANGE_BOMBA_CLASSE_SUBVEL"),
                   t("FLANGE_BOMBA_POSICAO_SUBVEL")};
        q.curva = {t("FLANGE_CURVA_DIAM_SUBVEL"), t("FLANGE_CURVA_NORMA_SUBVEL"), t("FLANGE_CURVA_CLASSE_SUBVEL"),
                   t("FLANGE_CURVA_POSICAO_SUBVEL")};
        // Each choice is read with the list that gravacao later passes to its grava(); another
        // list on either side would break the round trip.
        q.carcaca = escolhaGuardada(listaBipartida(), *sub, "CARCACA_SUBVEL");
        q.montagem = escolhaGuardada(listaMontagem(), *sub, "CARCACA_MONTAGEM_SUBVEL");
        q.rotorTipo = escolhaGuardada(listaRotorTipo(), *sub, "ROTOR_TIPO_SUBVEL");
        q.rotorEntrada = escolhaGuardada(listaRotorEntrada(), *sub, "ROTOR_ENTRADA_SUBVEL");
        q.rotorFluxo = escolhaGuardada(listaRotorFluxo(), *sub, "ROTOR_FLUXO_RADIAL_SUBVEL");
        r.tipoPartida = t("TIPO_PARTIDA");
        q.projeto = s("ROTOR_PROJETO_SUBVEL");
        q.vedacaoSuperior = escolhaGuardada(listaVedacaoSuperior(), *sub, "VEDACAO_SUPERIOR_SUBVEL");
        q.vedacaoInferior = escolhaGuardada(listaVedacaoInferior(), *sub, "VEDACAO_INFERIOR_SUBVEL");
        r.matlCorpo = t("MATL_CORPO_SUBVEL");
        r.matlRotorBomba = t("MATL_ROTOR_BOMBA_SUBVEL");
        r.matlEixo = t("MATL_EIXO_SUBVEL");
        r.matlLuva = t("MATL_LUVA_PROT_EIXO_SUBVEL");
        r.tensao = t("TENSAO_OPERACAO");
        r.numPolos = t("NUM_POLOS");
    }
    // A number of poles worked out from speed and frequency takes precedence over the stored
    // NUM_POLOS, which remains when nothing can be worked out. Both inputs come from the line row,
    // so this must follow its reading.
    if (const auto polos = polosDaRotacao(p.rotacao, r.frequencia))
        r.numPolos = *polos;
    // A copy for the third page. The checks and the save take the temperature from the first page,
    // so a change made to this copy alone is not saved.
    r.temperatura = p.temperatura;
    // Has to come after TENSAO_OPERACAO is read, because the voltage is part of the motor's
    // catalogue key.
    r.acionador = acionadorDaLinha(db, chave, r.tensao);
    // Comes last because numeros(f) points at the fields themselves, so they must hold their
    // loaded values by now.
    arredondaCarregados(numeros(f));
    return f;
}

// ---------------------------------------------------------------------------------------------
// Save and delete

const QStringList& camposFixos()
{
    // These are field names, not captions, and verifica hands them over before it adds a check.
    // The submergence name also appears in numeros and in the digit checks, so the spellings must
    // stay the same.
    static const QStringList c{QStringLiteral("eLargura_Solidos"), QStringLiteral("eSubmergencia_Min")};
    return c;
}

// The text fields a refusal names by their captions (rotuloDaColuna), besides the numbers.
static std::vector<CampoTexto> textos(const Folha& f)
{
    // Used only for captions in grava; verifica does not go through this list. The entries point
    // into `f`, which must outlive them.
    return {
        {&f.p1.tag, "eTag", "Tag", 30},
        {&f.p1.modelo, "cbModelo", "Modelo", 30},
        {&f.p1.tamanho, "cbTamanho", "Tamanho", 30},
        {&f.p1.liquido, "cbLiquido_Bombear", "Líquido a bombear", 60},
    };
}

// Most rules are derived from the hint: "Number (7,2)" means seven digits, two of them decimals,
// so 99999,99 at most. Entries written out in full need a rule the hint does not give, such as a
// range of 0 to 99 for the frequency. The entries point into `f`, so the list must not outlive it.
std::vector<CampoNumero> numeros(const Folha& f)
{
    const Pagina1& p = f.p1;
    const Pagina2& q = f.p2;
    const Pagina3& r = f.p3;
    const numero::Campo inteiro = numero::Campo::inteiro();
    return {
        campoDaDica(&p.qtd, "eQtd_Bombas", "Qtde", "Number (2,0)"),
        {&p.temperatura, "eTemperatura_Operacao", "Temperatura de operação", inteiro},
        campoDaDica(&p.pesoEspecifico, "ePeso_Especifico", "Densidade", "Number (5,3)"),
        campoDaDica(&p.viscosidade, "eViscosidade", "Viscosidade", "Number (7,2)", Especie::Viscosidade),
        campoDaDica(&p.vazao, "eVazao_Nominal", "Vazão nominal", "Number (7,2)"),
        campoDaDica(&p.altura, "eAltura_Manometrica_Total", "Altura monométrica total", "Number (6,2)"),
        campoDaDica(&p.submergencia, "eSubmergencia_Min", "Submergência mín. recom.", "Number (4,0)"),
        campoDaDica(&p.rotacao, "eRotacao_Nominal", "Rotação nominal", "Number (4,0)"),
        {&p.rendimento, "eRendimento_Nominal", "Rendimento nominal", numero::Campo::decimal(2).entre(0, 100), "Number (4,2)", false, 2},
        comCasasImpressas(campoDaDica(&p.potenciaAbsorvida, "ePotencia_Absorvida_Nominal", "Potência absorvida nominal", "Number (7,2)"), 2),
        {&p.motorRecomendado, "eMotor_Recomendado", "Motor recomendado", numero::Campo::decimal()},
        comCasasImpressas(campoDaDica(&p.amtShutoff, "eAmt_Shutoff", "AMT de Shut-off", "Number (6,2)"), 2),
        // The minimum continuous flow with the one decimal every printed sheet gives it.
        comCasasImpressas(campoDaDica(&p.vazaoMinima, "eVazao_Minima_Continua", "Vazão mínima contínua", "Number (7,2)"), 1),
        campoDaDica(&q.projeto, "eRotor_Projeto_Subvel", "Proj:", "Number (4,0)"),
        campoDaDica(&r.numPolos, "eNum_Polos", "Numero de pólos", "Number (2,0)"),
        {&r.frequencia, "eFrequencia", "Frequência", numero::Campo::inteiro().entre(0, 99), "Number (2,0)"},
    };
}

// Gathers the checks and returns them instead of throwing; a refusal arises when the caller calls
// exige() on the result, as grava does. The order of the calls decides which failure comes first:
// mandatory fields, number formats, digit limits, voltage, then the reference.
Verificacao verifica(const Folha& f, const Folha* carregada)
{
    const Pagina1& p = f.p1;
    const Pagina2& q = f.p2;
    const Pagina3& r = f.p3;
    Verificacao v;
    v.fixos(camposFixos());
    CamposPreambulo campos;
    // The proposal and line fields of this page have names of their own, so they are set here for
    // a refusal to point at the right field.
    campos.numero = QStringLiteral("DBLookupComboBox1");
    campos.linha = QStringLiteral("DBLookupComboBox2");
    v.preambulo({p.numero, p.versao, linhaDoItem(f), p.modelo, p.tamanho, p.qtd}, campos)
        .obrigatorio(p.vazao, QStringLiteral("eVazao_Nominal"), Mensagem("Vazão Nominal obrigatória."))
        .obrigatorio(p.altura, QStringLiteral("eAltura_Manometrica_Total"), Mensagem("Altura Manométrica Total obrigatória."));

    // Every number as the reader takes it, then the digits of the numbers, all before anything is written.
    v.numeros(numeros(f), carregada ? numeros(*carregada) : std::vector<CampoNumero>{});
    // The limits match the hints in numeros: "Number (4,0)" gives 9999 for the speed and "Number
    // (7,2)" gives 99999,99 for the viscosity, so a changed hint needs its limit changed too. For
    // the efficiency the 99,99 here is narrower than the 0 to 100 of its range and therefore
    // governs. The second flag is set on the whole-number fields.
    v.ateh(p.temperatura, 999, false, true, QStringLiteral("eTemperatura_Operacao"),
           Mensagem("Temperatura de operação inválida. (3 dig)"))
        .ateh(p.pesoEspecifico, 100, true, false, QStringLiteral("ePeso_Especifico"), Mensagem("Peso específico inválido. (2 dig)"))
        .ateh(p.viscosidade, 99999.99, false, false, QStringLiteral("eViscosidade"), Mensagem("Viscosidade inválida. (5,2 dig)"))
        .ateh(p.rotacao, 9999, false, true, QStringLiteral("eRotacao_Nominal"), Mensagem("Rotação inválida. (4 dig)"))
        .ateh(p.rendimento, 99.99, false, false, QStringLiteral("eRendimento_Nominal"), Mensagem("Rendimento inválido. (2,2 dig)"))
        .ateh(p.potenciaAbsorvida, 99999.99, false, false, QStringLiteral("ePotencia_Absorvida_Nominal"),
              Mensagem("Potencia absorvida inválida. (5,2 dig)"))
        .ateh(p.motorRecomendado, 99999.99, false, false, QStringLiteral("eMotor_Recomendado"),
              Mensagem("Motor recomendado inválido. (5,2 dig)"))
        .ateh(p.amtShutoff, 9999.99, false, false, QStringLiteral("eAmt_Shutoff"), Mensagem("Alt. man. shut-off inválida. (4,2 dig)"))
        .ateh(p.vazaoMinima, 99999.99, false, false, QStringLiteral("eVazao_Minima_Continua"),
              Mensagem("Vazao min. contínua inválida. (5,2 dig)"))
        .ateh(r.numPolos, 99, false, true, QStringLiteral("eNum_Polos"), Mensagem("Número de pólos inválida. (2 dig)"))
        .ateh(p.submergencia, 9999, false, true, QStringLiteral("eSubmergencia_Min"),
              Mensagem("Submergencia mínima inválida. (4 dig)"))
        .ateh(q.projeto, 9999, false, true, QStringLiteral("eRotor_Projeto_Subvel"), Mensagem("Rotor de Projeto inválido. (4 dig)"));

    // The length is measured after trimming, just as gravacao trims before writing, so blanks
    // around the voltage do not count.
    v.exige(r.tensao.trimmed().size() <= 10, Motivo::ForaDoLimite, QStringLiteral("cbTensao_Operacao"),
            Mensagem("A Tensão de operação tem no máximo 10 caracteres: nada foi gravado."));

    // An alternative names the line it stands for.
    if (p.alternativa) {
        // The conditions exclude each other: a blank reference fails only the first, "abc" only
        // the second, and "4" passes both. The user thus gets one message for one mistake.
        v.exige(!p.referencia.trimmed().isEmpty(), Motivo::SemReferencia, QStringLiteral("Edit3"),
                Mensagem("Linha de Referência obrigatória para a linha alternativa."))
            .exige(p.referencia.trimmed().isEmpty() || !inteiroOuZero(p.referencia).isNull(), Motivo::NaoNumero,
                   QStringLiteral("Edit3"),
                   Mensagem("O ítem de referência da alternativa \"%1\" não é um número inteiro.").arg(p.referencia.trimmed()));
    }
    return v;
}

// Makes no checks and needs no database: the result follows from the sheet and today's date. grava
// depends on this, as it runs the same function on the edited and on the loaded sheet. Edited
// values should have passed verifica first.
Gravacao gravacao(const Folha& f)
{
    const Pagina1& p = f.p1;
    const Pagina2& q = f.p2;
    const Pagina3& r = f.p3;
    // The key needs a number, so a missing line becomes 0; verifica gets the same missing line
    // among its mandatory fields before a save.
    const int linha = linhaDoItem(f).value_or(0);
    Gravacao g;
    g.chave = ChaveLinha{p.numero, p.versao, linha, letra(kFamilia)};
    g.familia = kFamilia;
    auto c = [](const char* nome, QVariant v) { return std::pair<QString, QVariant>(QLatin1String(nome), std::move(v)); };
    const QVariant referencia = p.alternativa ? QVariant(inteiroOuZero(p.referencia).toInt()) : QVariant(linha);
    // `viscosidadeUnidade` is loaded for the page but has no column in this list, so a save does
    // not carry it.
    g.linha = {
        c("TAG", texto(p.tag)),
        c("QTD_BOMBAS", inteiroOuZero(p.qtd)),
        c("FREQUENCIA", textoOuZero(r.frequencia)),
        c("LIQUIDO_BOMBEAR", texto(p.liquido)),
        c("TEMPERATURA_OPERACAO", numero(p.temperatura)),
        c("PESO_ESPECIFICO", numero(p.pesoEspecifico)),
        c("VISCOSIDADE", numero(p.viscosidade)),
        c("DATA_LINHA", hoje()),
        c("VAZAO_NOMINAL", numero(p.vazao)),
        c("ALTURA_MANOMETRICA_TOTAL", numero(p.altura)),
        c("ROTACAO_NOMINAL", numero(p.rotacao)),
        c("RENDIMENTO_NOMINAL", numero(p.rendimento)),
        c("POTENCIA_ABSORVIDA_NOMINAL", numero(p.potenciaAbsorvida)),
        c("MOTOR_RECOMENDADO", numero(p.motorRecomendado)),
        c("AMT_SHUTOFF", numero(p.amtShutoff)),
        c("VAZAO_MINIMA_CONTINUA", numero(p.vazaoMinima)),
        c("MODELO", texto(p.modelo)),
        c("TAMANHO", texto(p.tamanho)),
        c("TIPO_LINHA_PROPOSTA", p.alternativa ? QStringLiteral("A") : QStringLiteral("B")),
        c("LINHA_REF_ALTERN", referencia),
    };
    // What the selection or another writer stored stays on an existing line.
    g.linhaSoNova = {c("COMB_MATLS", QStringLiteral("99")), c("NPSH_DISPONIVEL", 0.0), c("SENTIDO_ROTACAO", QStringLiteral("H"))};

    // A blank choice is replaced by the text of semVedacaoInferior(). The upper seal has no such
    // substitute and is written as its list gives it.
    QString inferior = q.vedacaoInferior.grava(listaVedacaoInferior());
    if (inferior.trimmed().isEmpty())
        inferior = semVedacaoInferior();
    // The poles pass through textoOuZero, so an empty field is stored as "0". The voltage is
    // stored trimmed, the same form acionadorDaLinha uses to look up the motor.
    g.familiaRow = {
        c("NUM_POLOS", textoOuZero(r.numPolos)),
        c("TENSAO_OPERACAO", texto(r.tensao.trimmed())),
        c("SUBMERGENCIA_MINIMA", numero(p.submergencia)),
        c("FLANGE_BOMBA_DIAM_SUBVEL", texto(q.bomba.diametro)),
        c("FLANGE_BOMBA_NORMA_SUBVEL", texto(q.bomba.norma)),
        c("FLANGE_BOMBA_CLASSE_SUBVEL", texto(q.bomba.classe)),
        c("FLANGE_BOMBA_POSICAO_SUBVEL", texto(q.bomba.posicao)),
        c("FLANGE_CURVA_DIAM_SUBVEL", texto(q.curva.diametro)),
        c("FLANGE_CURVA_NORMA_SUBVEL", texto(q.curva.norma)),
        c("FLANGE_CURVA_CLASSE_SUBVEL", texto(q.curva.classe)),
        c("FLANGE_CURVA_POSICAO_SUBVEL", texto(q.curva.posicao)),
        c("CARCACA_SUBVEL", q.carcaca.grava(listaBipartida())),
        c("CARCACA_MONTAGEM_SUBVEL", q.montagem.grava(listaMontagem())),
        c("ROTOR_TIPO_SUBVEL", q.rotorTipo.grava(listaRotorTipo())),
        c("ROTOR_ENTRADA_SUBVEL", q.rotorEntrada.grava(listaRotorEntrada())),
        c("ROTOR_FLUXO_RADIAL_SUBVEL", q.rotorFluxo.grava(listaRotorFluxo())),
        c("ROTOR_PROJETO_SUBVEL", numero(q.projeto)),
        c("VEDACAO_SUPERIOR_SUBVEL", q.vedacaoSuperior.grava(listaVedacaoSuperior())),
        c("VEDACAO_INFERIOR_SUBVEL", inferior),
        c("MATL_CORPO_SUBVEL", texto(r.matlCorpo)),
        c("MATL_ROTOR_BOMBA_SUBVEL", texto(r.matlRotorBomba)),
        c("MATL_EIXO_SUBVEL", texto(r.matlEixo)),
        c("MATL_LUVA_PROT_EIXO_SUBVEL", texto(r.matlLuva)),
    };
    // The starting method is the scope's once the row exists.
    g.familiaSoNova = {c("TIPO_PARTIDA", texto(r.tipoPartida))};
    return g;
}

LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Folha& f, const Folha& carregada)
{
    // Checking comes before anything is built, so a refused sheet never reaches the database
    // write.
    verifica(f, &carregada).exige();
    Gravacao g = gravacao(f);
    // The loaded sheet is converted without being checked on its own, so it serves purely as the
    // basis for telling which columns the user changed.
    g.comCarregada([&] { return gravacao(carregada); });
    // The caption for a column is found from the captioned fields of a sheet and the columns that
    // sheet produces. A field that should be named in a refusal therefore has to be in numeros or
    // textos.
    g.rotulo = [&](const QString& coluna) {
        return rotuloDaColuna<Folha>(
            coluna, f, [](const Folha& x) { return rotulados(numeros(x), textos(x)); },
            [](const Folha& x) { return gravacao(x); });
    };
    // `carregada.lida` must be the reading carrega took of this same line, because the save
    // compares the stored rows with it.
    return folhas::grava(db, autor, g, carregada.lida);
}

void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida)
{
    // The family is fixed here, so the caller supplies just the key and the reading, which have to
    // belong to the same line.
    folhas::excluiLinha(db, autor, chave, kFamilia, lida);
}

} // namespace vortiga::folhas::submersivel
