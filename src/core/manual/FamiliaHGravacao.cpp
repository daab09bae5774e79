// The save of a horizontal-pump manual line: LINHA_PROPOSTA, HORIZONTAL and the scope rows.
#include "manual/Comum.h"
#include "manual/FamiliaH.h"
#include "manual/Gravacao.h"

namespace vortiga::manual {

namespace {

// One entry ties a control to its caption and its column, so a number is read, refused and stored
// under matching names. The pointers go to string literals, which live as long as the program, so
// nothing here owns memory.
struct Numero {
    const char* controle;
    // The caption is the member that carries accents. It is decoded with fromUtf8, while the
    // control and column names go through QLatin1String and therefore have to stay plain ASCII.
    const char* rotulo;
    const char* coluna;
};

// Typed numbers of the line row, with the caption a refusal names.
const Numero kNumerosLinha[] = {
    {"eTemperatura_Operacao", "Temperatura", "TEMPERATURA_OPERACAO"},
    {"ePeso_Especifico", "Peso Específico", "PESO_ESPECIFICO"},
    {"eViscosidade", "Viscosidade", "VISCOSIDADE"},
    {"eVazao_Nominal", "Vazão", "VAZAO_NOMINAL"},
    {"eAltura_Manometrica_Total", "AMT", "ALTURA_MANOMETRICA_TOTAL"},
    {"eRotacao_Nominal", "Velocidade", "ROTACAO_NOMINAL"},
    {"eNpsh_Requerido", "NPSH Req", "NPSH_REQUERIDO"},
    {"eRendimento_Nominal", "Rendimento", "RENDIMENTO_NOMINAL"},
    {"ePotencia_Absorvida_Nominal", "Potência Absorvida", "POTENCIA_ABSORVIDA_NOMINAL"},
    {"eMotor_Recomendado", "Motor Recomendado", "MOTOR_RECOMENDADO"},
};

// These two go to the HORIZONTAL row, not to LINHA_PROPOSTA. Both carry the same caption, so it is
// the control name handed over with it that tells the inner diameter from the outer one.
const Numero kNumerosFamilia[] = {
    {"eRotor_Dia_Proj_Int_Hor", "Diâm. Rotor Projeto", "ROTOR_DIA_PROJ_INT_HOR"},
    {"eRotor_Dia_Proj_Ext_Hor", "Diâm. Rotor Projeto", "ROTOR_DIA_PROJ_EXT_HOR"},
};

// Reads the control's text from the line state and hands it to numeroDigitado with the control
// name and caption, so that a refusal can say which field it means. Callers use the result
// directly and make no check of their own.
double numero(const EstadoLinha& e, const Numero& n)
{
    return numeroDigitado(e.texto(QLatin1String(n.controle)), QLatin1String(n.controle), QString::fromUtf8(n.rotulo));
}

} // namespace

// Builds the rows in memory and returns them. The database is used for one catalogue lookup, and
// the line state is const, so a refusal on the way leaves both the screen state and the stored
// line as they were.
GravacaoManual FamiliaH::gravacao(const QSqlDatabase& db, const EstadoLinha& e) const
{
    // Comes first because the model, the size and the pump quantity of the same header are used
    // further down.
    validaCabecalho(e);
    auto t = [&e](const char* controle) { return e.texto(QLatin1String(controle)); };

    GravacaoManual g;
    g.tabelaFamilia = QStringLiteral("HORIZONTAL");
    g.tipoDatasheet = QStringLiteral("H");

    // Every typed number is read before anything is written.
    double potencia = 0;
    // Each number becomes a column of the line row as soon as it is read. A partly filled g is
    // harmless at this point, since it is local and reaches the caller only through the final
    // return.
    for (const Numero& n : kNumerosLinha) {
        const double v = numero(e, n);
        // The recommended motor power is kept aside because the ACIONADOR scope row prints it
        // again in CA9. If this entry left kNumerosLinha, potencia would stay 0 and that row would
        // print "0".
        if (QLatin1String(n.controle) == QLatin1String("eMotor_Recomendado"))
            potencia = v;
        g.linha.push_back({QLatin1String(n.coluna), v});
    }
    // Held apart so that both diameters are checked now, together with the other numbers, although
    // they enter the family row only after its text columns.
    Colunas numerosFamilia;
    for (const Numero& n : kNumerosFamilia)
        numerosFamilia.push_back({QLatin1String(n.coluna), numero(e, n)});
    const QString frequencia = frequenciaDigitada(e);
    const int bombas = inteiroDigitado(e.cab.qtdBombas, QStringLiteral("eQtd_Bombas"), QStringLiteral("Quantidade"));

    // The lookup can come back empty. The optional is handed to campo as it is, and here only
    // SENTIDO_ROTACAO is taken from it.
    const std::optional<QSqlRecord> construcao = construtivos(db, e.cab.modelo, e.cab.tamanho);
    const QString comb = t("cbComb_Matls");
    g.linha.push_back({QStringLiteral("COMB_MATLS"), comb});
    g.linha.push_back({QStringLiteral("FREQUENCIA"), frequencia});
    g.linha.push_back({QStringLiteral("LIQUIDO_BOMBEAR"), t("cbLiquido_Bombear")});
    g.linha.push_back({QStringLiteral("OBS1"), t("eObs1")});
    g.linha.push_back({QStringLiteral("SENTIDO_ROTACAO"), campo(construcao, QStringLiteral("SENTIDO_ROTACAO"))});
    // Choice 0 is stored as "F", and every other index as "R".
    g.linha.push_back({QStringLiteral("ROSCADA_FLANGEADA"),
                       e.escolha(QStringLiteral("rgRoscada_Flangeada")) == 0 ? QStringLiteral("F") : QStringLiteral("R")});
    g.linha.push_back({QStringLiteral("VALOR_ARREDONDAMENTO"), e.planilha.arredondamento.paraDouble()});
    // The common columns are moved out of the returned list, which nobody reads again after this
    // loop.
    for (Coluna& c : colunasComunsLinha(e, QStringLiteral("H")))
        g.linha.push_back(std::move(c));

    // One flag settles both the stored VEDACAO_GAXETA_HOR letter and the kind of scope row built
    // from sheet index 7. Deriving them separately would let the two disagree. Index 1 means a
    // mechanical seal, anything else packing.
    const bool selo = e.escolha(QStringLiteral("rgVedacao")) == 1;
    // The pairs run column first, control second, and the loop below unpacks them in that order.
    const std::pair<const char*, const char*> textosFamilia[] = {
        {"MATL_CORPO_HOR", "eMatl_Corpo_Hor"},
        {"MATL_ROTOR_HOR", "eMatl_Rotor_Hor"},
        {"MATL_ANEL_DESGASTE_CORPO_HOR", "eMatl_Anel_Desgaste_Corpo_Hor"},
        {"MATL_ANEL_DESGASTE_ROTOR_HOR", "eMatl_Anel_Desgaste_Rotor_Hor"},
        {"MATL_EIXO_HOR", "eMatl_Eixo_Hor"},
        {"MATL_LUVA_PROTETORA_EIXO_HOR", "eMatl_Luva_Protetora_Eixo_Hor"},
        {"FLANGE_SUCCAO_DIAM_HOR", "eFlange_Succao_Diam_Hor"},
        {"FLANGE_SUCCAO_NORMA_HOR", "eFlange_Succao_Norma_Hor"},
        {"FLANGE_SUCCAO_CLASSE_HOR", "eFlange_Succao_Classe_Hor"},
        {"FLANGE_SUCCAO_POSICAO_HOR", "cbFlange_Succao_Posicao_Hor"},
        {"FLANGE_DESCARGA_DIAM_HOR", "eFlange_Descarga_Diam_Hor"},
        {"FLANGE_DESCARGA_NORMA_HOR", "eFlange_Descarga_Norma_Hor"},
        {"FLANGE_DESCARGA_CLASSE_HOR", "eFlange_Descarga_Classe_Hor"},
        {"FLANGE_DESCARGA_POSICAO_HOR", "cbFlange_Descarga_Posicao_Hor"},
    };
    for (const auto& [coluna, controle] : textosFamilia)
        g.familia.push_back({QLatin1String(coluna), t(controle)});
    // The entries are moved, so numerosFamilia must not be read after this point.
    for (Coluna& c : numerosFamilia)
        g.familia.push_back(std::move(c));
    g.familia.push_back({QStringLiteral("VEDACAO_GAXETA_HOR"), selo ? QStringLiteral("M") : QStringLiteral("G")});
    g.familia.push_back({QStringLiteral("GAXETA_MAT_HOR"), t("cbGaxMat")});

    // Scope rows, in their order.
    const PlanilhaManual& p = e.planilha;
    // The second argument is a zero-based sheet index. The variable r is reused below, but every
    // block assigns it afresh from regDaPlanilha before setting its CA fields, so nothing of an
    // earlier row leaks into the next.
    Reg_Aces r = regDaPlanilha(p, 0, QStringLiteral("BOMBA"));
    // The pump row takes the quantity typed in the header, already checked as an integer, in place
    // of the one regDaPlanilha set.
    r.QUANTIDADE = QString::number(bombas);
    if (e.marcado(QStringLiteral("cbxCamaraRefr")))
        r.CA1 = QStringLiteral("COM");
    r.CA2 = t("cbPlanoRefr");
    g.escopo.push_back(r);
    // Sheet indexes are fixed per kind and do not close up when a box is unticked: without motor
    // and base, the coupling is still read from index 3.
    if (e.marcado(QStringLiteral("cbxMotor"))) {
        r = regDaPlanilha(p, 1, QStringLiteral("ACIONADOR"));
        r.CA1 = t("cbMotCarcaca");
        r.CA2 = t("cbMotMarca");
        r.CA3 = t("cbMotForma");
        r.CA4 = t("cbMotProt");
        r.CA6 = QStringLiteral("MOTOR WQB");
        r.CA7 = t("cbMotIso");
        r.CA8 = t("cbMotTensao");
        // The power as it is typed and shown, with the decimal comma ("7,5"), so that the documents
        // print it so and a reopened line writes the same text.
        r.CA9 = QString::number(potencia, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        r.CA12 = t("cbMotRotac");
        r.CA15 = t("cbMotPint");
        g.escopo.push_back(r);
    }
    if (e.marcado(QStringLiteral("cbxBase"))) {
        r = regDaPlanilha(p, 2, QStringLiteral("BASE"));
        r.CA1 = t("cbBasTipo");
        g.escopo.push_back(r);
    }
    if (e.marcado(QStringLiteral("cbxLuva"))) {
        r = regDaPlanilha(p, 3, QStringLiteral("LUVA ELASTICA"));
        r.CA1 = t("cbLuvTipo");
        r.CA3 = t("cbLuvMod");
        r.CA4 = t("cbLuvMatProt");
        r.CA5 = t("cbLuvFabr");
        g.escopo.push_back(r);
    }
    // The kind stays without accents because it is the row's key; the accented text is passed
    // separately as its description.
    if (e.marcado(QStringLiteral("cbxConjugacao")))
        g.escopo.push_back(regDaPlanilha(p, 4, QStringLiteral("SERVICO CONJUGACAO"), QStringLiteral("SERVIÇO DE CONJUGAÇÃO")));
    if (e.marcado(QStringLiteral("cbxManometro"))) {
        r = regDaPlanilha(p, 5, QStringLiteral("MANOMETRO"), QStringLiteral("MANÔMETRO"));
        r.CA1 = QStringLiteral("WQB");
        g.escopo.push_back(r);
    }
    if (e.marcado(QStringLiteral("cbxManovacuometro"))) {
        r = regDaPlanilha(p, 6, QStringLiteral("MANOVACUOMETRO"), QStringLiteral("MANOVACUÔMETRO"));
        r.CA1 = QStringLiteral("WQB");
        g.escopo.push_back(r);
    }
    // Seal and packing share sheet index 7, and exactly one of them is written, whatever the boxes
    // say.
    if (selo) {
        r = regDaPlanilha(p, 7, QStringLiteral("SELO MECANICO"));
        r.CA2 = t("cbSelFabr");
        r.CA4 = t("cbSelPlanoSel");
    } else {
        r = regDaPlanilha(p, 7, QStringLiteral("GAXETA"));
        r.CA2 = t("cbGaxMat");
    }
    g.escopo.push_back(r);
    // This row depends on the sealing plan's text, not on a box or on the selo flag.
    if (!t("cbSelPlanoSel").isEmpty())
        g.escopo.push_back(regDaPlanilha(p, 8, QStringLiteral("PLANO SELAGEM")));
    if (e.marcado(QStringLiteral("cbxPintura")))
        g.escopo.push_back(regDaPlanilha(p, 9, QStringLiteral("PINTURA"), QStringLiteral("PINTURA ESPECIAL")));
    if (e.marcado(QStringLiteral("cbxDesenhos"))) {
        r = regDaPlanilha(p, 10, QStringLiteral("DESENHOS"), QStringLiteral("DESENHOS"));
        r.CA1 = QStringLiteral("COM");
        g.escopo.push_back(r);
    }
    if (e.marcado(QStringLiteral("cbxTestes"))) {
        r = regDaPlanilha(p, 11, QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("TESTES E ENSAIOS"));
        r.CA1 = QStringLiteral("COM");
        g.escopo.push_back(r);
    }
    // The guard follows the same rule: its row appears when a guard material is filled in, and it
    // is priced from sheet index 12, apart from the coupling's index 3.
    if (!t("cbLuvMatProt").isEmpty())
        g.escopo.push_back(regDaPlanilha(p, 12, QStringLiteral("PROTETOR"), QStringLiteral("PROTETOR")));

    return g;
}

} // namespace vortiga::manual
