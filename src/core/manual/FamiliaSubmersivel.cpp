// The behaviour the submersible (B) and drainage submersible (D) editors share: lists, the
// catalogue's construction data, the load of a stored line, the reactions of the fields, the scope
// rows, the price lookup and the save.
#include "manual/FamiliaSubmersivel.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Comum.h"
#include "manual/Gravacao.h"
#include "text/Texto.h"

namespace vortiga::manual {

namespace submersivel {

// One table drives both editors: the marks at the start, the sheet plan, the load, the reactions
// and the save all walk it. Its order is also the order in which the save writes the scope rows,
// so moving an entry changes the stored order.
const std::vector<ItemCaixa>& itensCaixa()
{
    // The two numbers are the one-based sheet rows for B and for D, and 0 means that editor has no
    // such box: CORRENTE is row 5 in B and absent in D. B's rows 7 and 8 are left out because the
    // installation kit uses them. Each detail pairs a control with the number of its CA field, and
    // the last member is the fixed CA1, or null for none.
    static const std::vector<ItemCaixa> itens{
        {"CABO", "cbxCabo", 2, 2, "CABO ELÉTRICO", {{"eCaboComp", 2}, {"eCaboBit", 3}, {"eCaboDia", 6}}, "INCLUSO"},
        {"CHAVE BOIA", "cbxChaveBoia", 3, 3, "CHAVE BÓIA",
         {{"eChaveBMar", 2}, {"eChaveBTen", 3}, {"eChaveBTem", 4}, {"eChaveBAmp", 5}}, "INCLUSO"},
        {"CHAVE DE PARTIDA", "cbxChavePartida", 4, 4, "CHAVE DE PARTIDA",
         {{"eChavePMar", 2}, {"eChavePPot", 3}, {"eChavePTen", 4}, {"eChavePAmp", 5}}, "INCLUSO"},
        {"CORRENTE", "cbxCorrente", 5, 0, "CORRENTE", {{"eCorrComp", 2}, {"eCorrMat", 3}}, "INCLUSO"},
        {"DESENHOS", "cbxDesenhos", 6, 5, "DESENHOS", {}, "COM"},
        {"MANGUEIRA", "cbxMangueira", 9, 6, "MANGUEIRA", {{"eMangComp", 2}, {"eMangDia", 3}, {"eMangMat", 4}}, "INCLUSO"},
        {"PINTURA", "cbxPintura", 10, 7, "PINTURA ESPECIAL", {}, nullptr},
        {"SENSOR DE UMIDADE", "cbxSensorUmidade", 11, 0, "SENSOR DE UMIDADE", {}, "INCLUSO"},
        {"SENSOR NIVEL OLEO", "cbxSensorOleo", 12, 0, "SENSOR DE NIVEL DE ÓLEO", {}, "INCLUSO"},
        {"SENSOR TERMICO", "cbxSensorTermico", 13, 0, "SENSOR TÉRMICO", {}, "INCLUSO"},
        {"CABO CONTROLE", "cbxCaboC", 14, 0, "CABO CONTROLE", {{"eCaboCComp", 1}, {"eCaboCBit", 2}, {"eCaboCDia", 3}}, nullptr},
        {"SUPMONTAGEM", "cbxSupMontagem", 15, 0, "SUPERVISÃO DE MONTAGEM", {}, "COM"},
        {"TESTES E ENSAIOS", "cbxTestes", 16, 8, "TESTES E ENSAIOS", {}, "COM"},
    };
    return itens;
}

} // namespace submersivel

namespace {

using submersivel::ItemCaixa;
using submersivel::itensCaixa;

// Decodes as UTF-8 because the same tables hold plain control names and accented descriptions such
// as "CHAVE BÓIA"; a Latin-1 reading would garble the accents.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives the one-based sheet row for the editor in question. Callers must treat 0 as "not in this
// editor" before subtracting one to index the sheet.
int linhaDe(const ItemCaixa& i, bool drenagem)
{
    return drenagem ? i.linhaD : i.linhaB;
}

// Keeps only the control names of the details, which is what marca needs to switch them with their
// box; the CA numbers matter only to the load and the save.
QStringList detalhesDe(const ItemCaixa& i)
{
    QStringList r;
    for (const auto& [campo, ca] : i.detalhes)
        r << q(campo);
    return r;
}

// Both editors store their data in this one table. The drainage editor simply fills fewer of its
// columns.
const QString kTabela = QStringLiteral("SUBMERSIVEL");

// The unit labels the editors set from the proposal's unit standard. The solids size and the
// impeller diameters keep their stored caption "mm": they are millimetres whatever the standard,
// as the catalogue and the data sheets hold them.
const std::vector<std::pair<QString, QString>>& rotulosB()
{
    static const std::vector<std::pair<QString, QString>> r{
        {QStringLiteral("lblQ1"), QStringLiteral("Q_ORIGEM")},   {QStringLiteral("lblH1"), QStringLiteral("H_ORIGEM")},
        {QStringLiteral("lblPE1"), QStringLiteral("PE_ORIGEM")}, {QStringLiteral("lblP1"), QStringLiteral("P_ORIGEM")},
        {QStringLiteral("lblP2"), QStringLiteral("P_ORIGEM")},   {QStringLiteral("lblP3"), QStringLiteral("P_ORIGEM")},
    };
    return r;
}

// The drainage editor keeps the stored caption of the solids size's unit label.
const std::vector<std::pair<QString, QString>>& rotulosD()
{
    // Differs from the B list by leaving out lblP1.
    static const std::vector<std::pair<QString, QString>> r{
        {QStringLiteral("lblQ1"), QStringLiteral("Q_ORIGEM")},   {QStringLiteral("lblH1"), QStringLiteral("H_ORIGEM")},
        {QStringLiteral("lblPE1"), QStringLiteral("PE_ORIGEM")}, {QStringLiteral("lblP2"), QStringLiteral("P_ORIGEM")},
        {QStringLiteral("lblP3"), QStringLiteral("P_ORIGEM")},
    };
    return r;
}

// The distinct values of a column of the submersible motor catalogue, in code order.
QStringList listaMotor(const QSqlDatabase& db, const QString& coluna)
{
    // The column name is put into the SQL text because an identifier cannot be a bound parameter.
    // The callers pass fixed names from the code, and typed text must not be passed here.
    QSqlQuery consulta = db::exec(db, QStringLiteral("SELECT %1 FROM MOTOR_SUBMERSIVEL WHERE %1 IS NOT NULL ORDER BY %2")
                                          .arg(coluna, db::ordemBytes(db, coluna)));
    QStringList r;
    while (consulta.next()) {
        const QString t = consulta.value(0).toString();
        // The query does not remove repeats, so it is done here. Only the first occurrence is
        // kept, which preserves the sorted order, and empty texts are dropped along with the NULLs
        // the query excludes.
        if (!t.isEmpty() && !r.contains(t))
            r << t;
    }
    return r;
}

// A position combo box selects the stored value only when it is one of its items.
QString posicao(const QString& valor)
{
    // The comparison is exact, so "Horizontal" or a value with a trailing blank gives an empty
    // selection. It is applied to catalogue values and stored values alike.
    return valor == QLatin1String("HORIZONTAL") || valor == QLatin1String("VERTICAL") ? valor : QString();
}

// The pieces of a material combination and the edit each goes into.
const std::vector<std::pair<QString, QString>>& pecas(bool drenagem)
{
    // Piece names are compared exactly with those of the catalogue. The first three entries have a
    // special role: they are also the whole drainage list.
    static const std::vector<std::pair<QString, QString>> b{
        {QStringLiteral("CORPO"), QStringLiteral("eMatl_Corpo_Subvel")},
        {QStringLiteral("ROTOR"), QStringLiteral("eMatl_Rotor_Bomba_Subvel")},
        {QStringLiteral("EIXO"), QStringLiteral("eMatl_Eixo_Subvel")},
        {QStringLiteral("LUVA"), QStringLiteral("eMatl_Luva_Prot_Eixo_Subvel")},
        {QStringLiteral("ANEL DESG. CORPO"), QStringLiteral("eMatl_Anel_Desg_Corpo_Subvel")},
        {QStringLiteral("ANEL DESG. ROTOR"), QStringLiteral("eMatl_Anel_Desg_Rotor_Subvel")},
    };
    // Copies CORPO, ROTOR and EIXO from the front of b. Reordering b, or inserting an entry among
    // the first three, would silently change what the drainage editor fills.
    static const std::vector<std::pair<QString, QString>> d(b.begin(), b.begin() + 3);
    return drenagem ? d : b;
}

// These texts are what the family row stores, and the load recognises the upper seal by comparing
// with them. Changing one leaves rows stored earlier without a match, which shows as no choice.
const QString kRetentor = QStringLiteral("RETENTOR");
const QString kSeloAcoCarvao = QStringLiteral("SELO MECÂNICO AÇO/CARVÃO");
const QString kSeloCarbSil = QStringLiteral("SELO MECÂNICO CARB.SIL.");

// The installation chosen ("Tipo Instalação": "Fixa", "Móvel") as the line stores it: "FIXA",
// "MÓVEL"; empty while none is chosen.
QString instalacao(const EstadoLinha& e)
{
    // Index 0 gives "FIXA", 1 gives "MÓVEL", and anything else, such as the -1 that base sets, an
    // empty text. The save uses the same function for the kit row and for the mounting, which
    // keeps the two equal.
    const int kit = e.escolha(QStringLiteral("rgTipoKit"));
    return kit == 0 ? QStringLiteral("FIXA") : (kit == 1 ? QStringLiteral("MÓVEL") : QString());
}

// The installation chosen shown in the mounting field, whose text the save stores as the line's
// (CARCACA_MONTAGEM_SUBVEL), as the kit row stores it: the catalogue's mounting stands only while
// none is chosen.
void mostraInstalacao(EstadoLinha& e)
{
    // An empty result leaves the field alone, so the mounting that came from the catalogue
    // survives until an installation is chosen.
    if (const QString i = instalacao(e); !i.isEmpty())
        e.textos[QStringLiteral("eCarcaca_Montagem")] = i;
}

} // namespace

// Picks the descriptor from the parameter and not from the member, so the result does not depend
// on the order in which the members are declared.
FamiliaSubmersivel::FamiliaSubmersivel(bool drenagem)
    : drenagem_(drenagem), d_(drenagem ? submersivel::descritorD() : submersivel::descritorB())
{
}

// Finds the caption by which a refused number is named. The accelerator mark "&" is taken out of a
// copy, leaving the descriptor as it is, and a control found on no page is named by its own name.
QString FamiliaSubmersivel::rotulo(const QString& controle) const
{
    // The outer diameter borrows the caption of the inner one. The call goes one level deep,
    // because the name it passes does not meet this test again.
    if (controle == QLatin1String("eRotor_Dia_Proj_Ext"))
        return rotulo(QStringLiteral("eRotor_Dia_Proj_Int"));
    for (const Pagina& p : d_.paginas)
        for (const Controle& c : p.controles)
            if (c.nome == controle)
                return QString(c.rotulo).remove(QLatin1Char('&'));
    return controle;
}

// Lists, unit labels, the construction data every showing reads, the stored choices of the radio
// groups and the always-ticked boxes: what a new and a stored line start from.
EstadoLinha FamiliaSubmersivel::base(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    EstadoLinha e;
    e.cab = cab;
    rotulosUnidades(db, e, drenagem_ ? rotulosD() : rotulosB());
    listasBomba(db, e);
    // Only the B editor gets these four lists, each from its own column of the motor catalogue.
    if (!drenagem_) {
        e.listas[QStringLiteral("cbMotTensao")] = listaMotor(db, QStringLiteral("TENSAO_OPERACAO"));
        e.listas[QStringLiteral("cbMotTip")] = listaMotor(db, QStringLiteral("CODIGO_MOTOR"));
        e.listas[QStringLiteral("cbMotProt")] = listaMotor(db, QStringLiteral("CLASSE_PROTECAO"));
        e.listas[QStringLiteral("cbMotIso")] = listaMotor(db, QStringLiteral("CLASSE_ISOLACAO"));
    }
    e.marcas[QStringLiteral("cbxBomba")] = true;
    e.marcas[QStringLiteral("cbxMotor")] = true;
    // A box with row 0 gets no mark, so the drainage editor carries no entries for boxes it does
    // not have.
    for (const ItemCaixa& i : itensCaixa())
        if (linhaDe(i, drenagem_) > 0)
            e.marcas[q(i.caixa)] = false;
    // The first three groups start on their first option. Safety and installation start at -1,
    // meaning nothing chosen, and the save then writes an empty CA7 and no kit rows.
    if (!drenagem_) {
        e.escolhas[QStringLiteral("rgVedacao_Superior_Subvel")] = 0;
        e.escolhas[QStringLiteral("rgVedacao_Inferior_Subvel")] = 0;
        e.escolhas[QStringLiteral("rgRoscada_Flangeada")] = 0;
        e.escolhas[QStringLiteral("rgSeguranca")] = -1;
        e.escolhas[QStringLiteral("rgTipoKit")] = -1;
    }

    // The construction data shown on every showing.
    const std::optional<QSqlRecord> c = construtivos(db, cab.modelo, cab.tamanho);
    construtivosFixos(e, c);
    // The drainage editor takes the solids size from the catalogue at every showing, stored lines
    // included. B instead loads SOLIDO_SUSPENSAO from the line row in carrega.
    if (drenagem_)
        e.textos[QStringLiteral("eSolido_Suspensao")] = campo(c, QStringLiteral("LARGURA_SOLIDOS"));

    // The sheet gets as many rows as itens() says. That has to cover the highest row in use, 16
    // for B and 8 for D, since later code indexes it without a check.
    e.planilha = PlanilhaManual(itens());
    e.planilha.formata(!cab.linhaExiste);
    encargosDaProposta(db, cab, e.planilha);
    return e;
}

// Adds to base only what a new line proposes from the catalogue. The sheet plan is worked out at
// the very end, once the fields and marks are set.
EstadoLinha FamiliaSubmersivel::nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    EstadoLinha e = base(db, cab);
    // The nozzles from the catalogue: the bend's outlet is the catalogue's suction nozzle, the
    // pump's outlet its discharge nozzle.
    const std::optional<QSqlRecord> c = construtivos(db, cab.modelo, cab.tamanho);
    // Only B has an outlet bend, so its four fields are filled for that editor alone; the pump's
    // own outlet below is common to both.
    if (!drenagem_) {
        e.textos[QStringLiteral("eFlange_Curva_Diam_Subvel")] = campo(c, QStringLiteral("FLANGE_SUCCAO_DN1"));
        e.textos[QStringLiteral("eFlange_Curva_Norma_Subvel")] = campo(c, QStringLiteral("FLANGE_SUCCAO_NORMA_CON"));
        e.textos[QStringLiteral("eFlange_Curva_Classe_Subvel")] = campo(c, QStringLiteral("FLANGE_SUCCAO_CLASSE_CON"));
        e.textos[QStringLiteral("cbFlange_Curva_Posicao_Subvel")] = posicao(campo(c, QStringLiteral("FLANGE_SUCCAO_POSICAO_CON")));
    }
    e.textos[QStringLiteral("eFlange_Bomba_Diam_Subvel")] = campo(c, QStringLiteral("FLANGE_DESCARGA_DN2"));
    e.textos[QStringLiteral("eFlange_Bomba_Norma_Subvel")] = campo(c, QStringLiteral("FLANGE_DESCARGA_NORMA_CON"));
    e.textos[QStringLiteral("eFlange_Bomba_Classe_Subvel")] = campo(c, QStringLiteral("FLANGE_DESCARGA_CLASSE_CON"));
    e.textos[QStringLiteral("cbFlange_Bomba_Posicao_Subvel")] = posicao(campo(c, QStringLiteral("FLANGE_DESCARGA_POSICAO_CON")));
    // Power and speed are proposed only for the drainage pump. In the B editor nova leaves both
    // fields as base made them.
    if (drenagem_) {
        e.textos[QStringLiteral("eMotor_Recomendado")] = campo(c, QStringLiteral("POTENCIA_MOTOR"));
        e.textos[QStringLiteral("eRotacao_Nominal")] = campo(c, QStringLiteral("ROTACAO_MAXIMA_S_CAMARA"));
    }
    alteraPlan(e);
    return e;
}

// Starts from base, then lays the stored rows over it in turn: the line row, the family row, the
// sheet values and the scope rows. Each step may overwrite what base put there, so base has to run
// first.
EstadoLinha FamiliaSubmersivel::carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const
{
    EstadoLinha e = base(db, cab);
    const std::optional<QSqlRecord> familia = familiaGravada(db, cab, kTabela);
    // Says whether a SUBMERSIVEL row was found, which can be false even though the line row
    // exists.
    e.familiaExiste = familia.has_value();
    const std::optional<QSqlRecord> linha = linhaGravada(db, cab);

    // The line's duty data.
    if (drenagem_)
        carregaDuty(e, linha, {{"cbFrequencia", "FREQUENCIA"}});
    else
        carregaDuty(e, linha,
                    {{"cbFrequencia", "FREQUENCIA"},
                     {"eSolido_Suspensao", "SOLIDO_SUSPENSAO"},
                     {"eRendimento_Nominal", "RENDIMENTO_NOMINAL"},
                     {"ePotencia_Absorvida_Nominal", "POTENCIA_ABSORVIDA_NOMINAL"}});

    // The family row.
    std::vector<std::pair<const char*, const char*>> fam{
        {"eFlange_Bomba_Diam_Subvel", "FLANGE_BOMBA_DIAM_SUBVEL"},
        {"eFlange_Bomba_Norma_Subvel", "FLANGE_BOMBA_NORMA_SUBVEL"},
        {"eFlange_Bomba_Classe_Subvel", "FLANGE_BOMBA_CLASSE_SUBVEL"},
        {"eMatl_Corpo_Subvel", "MATL_CORPO_SUBVEL"},
        {"eMatl_Rotor_Bomba_Subvel", "MATL_ROTOR_BOMBA_SUBVEL"},
        {"eMatl_Eixo_Subvel", "MATL_EIXO_SUBVEL"},
    };
    // The bend, the wear rings, the sleeve and the impeller diameters are columns that the save
    // writes only for B, so they are read only for B.
    if (!drenagem_) {
        fam.insert(fam.end(), {
                                  {"eFlange_Curva_Diam_Subvel", "FLANGE_CURVA_DIAM_SUBVEL"},
                                  {"eFlange_Curva_Norma_Subvel", "FLANGE_CURVA_NORMA_SUBVEL"},
                                  {"eFlange_Curva_Classe_Subvel", "FLANGE_CURVA_CLASSE_SUBVEL"},
                                  {"eRotor_Dia_Proj_Int", "ROTOR_DIA_SUBVEL"},
                                  {"eRotor_Dia_Proj_Ext", "ROTOR_PROJETO_SUBVEL"},
                                  {"eMatl_Anel_Desg_Rotor_Subvel", "MATL_ANEL_DESG_ROTOR_SUBVEL"},
                                  {"eMatl_Anel_Desg_Corpo_Subvel", "MATL_ANEL_DESG_CORPO_SUBVEL"},
                                  {"eMatl_Luva_Prot_Eixo_Subvel", "MATL_LUVA_PROT_EIXO_SUBVEL"},
                              });
        e.textos[QStringLiteral("cbFlange_Curva_Posicao_Subvel")] =
            posicao(campo(familia, QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL")));
    }
    for (const auto& [controle, coluna] : fam)
        e.textos[q(controle)] = campo(familia, q(coluna));
    e.textos[QStringLiteral("cbFlange_Bomba_Posicao_Subvel")] =
        posicao(campo(familia, QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL")));
    if (!drenagem_) {
        const QString vedacao = campo(familia, QStringLiteral("VEDACAO_SUPERIOR_SUBVEL"));
        // Reverses the save: the stored RETENTOR text is choice 0, the steel and carbon seal
        // choice 1, and any other text, an empty one included, -1.
        e.escolhas[QStringLiteral("rgVedacao_Superior_Subvel")] =
            vedacao == kRetentor ? 0 : (vedacao == kSeloAcoCarvao ? 1 : -1);
        e.escolhas[QStringLiteral("rgRoscada_Flangeada")] =
            campo(linha, QStringLiteral("ROSCADA_FLANGEADA")) == QLatin1String("F") ? 0 : 1;
    }

    // The sheet: the proposal's charges and the line's rounding value.
    e.planilha.formata(false);
    // The proposal's charges go in before the line's own rounding value, so the stored rounding is
    // the last to be set. Without a line row the sheet keeps what it has.
    encargosDaProposta(db, cab, e.planilha);
    if (linha)
        e.planilha.arredondamento = arredondamentoGravado(*linha, cab);

    // The scope rows: first every control they set (a ticked box enables its detail fields before
    // its values are written), then their numbers into the sheet rows, then the rows in use.
    const std::vector<QSqlRecord> escopo = escopoGravado(db, cab);
    // Pairs a scope record with its one-based sheet row. The pointers refer to elements of escopo,
    // which is const and outlives both loops; a copy or a list that could grow would leave them
    // dangling.
    std::vector<std::pair<const QSqlRecord*, int>> precos;
    for (const QSqlRecord& r : escopo) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        // Builds the column name from the number, so ca(4) reads CA4. This lets the detail table
        // name its fields by number.
        auto ca = [&r](int n) { return campo(r, QStringLiteral("CA%1").arg(n)); };
        if (tipo == QLatin1String("BOMBA")) {
            precos.emplace_back(&r, 1);
        } else if (tipo == QLatin1String("MOTOR")) {
            // The motor row only feeds controls and adds nothing to precos, because motor and pump
            // are priced together in sheet row 1.
            e.textos[QStringLiteral("cbMotTensao")] = ca(4);
            e.textos[QStringLiteral("cbMotProt")] = ca(8);
            e.textos[QStringLiteral("cbMotIso")] = ca(9);
            if (!drenagem_) {
                // Matches the save, where "S" stands for choice 0 and "E" for choice 1; any other
                // text leaves the group without a choice.
                const QString seguranca = ca(7);
                e.escolhas[QStringLiteral("rgSeguranca")] =
                    seguranca == QLatin1String("S") ? 0 : (seguranca == QLatin1String("E") ? 1 : -1);
                e.textos[QStringLiteral("cbMotTip")] = ca(6);
            }
        } else if (!drenagem_ && tipo == QLatin1String("KIT")) {
            // The kit row restores only the installation choice. Its prices come from the bend,
            // cable and foot rows, which are matched separately below. A text that is neither of
            // the two leaves the -1 set by base.
            if (ca(2) == QLatin1String("FIXA"))
                e.escolhas[QStringLiteral("rgTipoKit")] = 0;
            else if (ca(2) == QStringLiteral("MÓVEL"))
                e.escolhas[QStringLiteral("rgTipoKit")] = 1;
        } else if (!drenagem_ && (tipo == QLatin1String("CURVA DE SAIDA") || tipo == QLatin1String("PE DE APOIO"))) {
            // Bend and foot share sheet row 7, since a fixed installation uses the first and a
            // mobile one the second.
            precos.emplace_back(&r, 7);
        } else if (!drenagem_ && tipo == QLatin1String("CABOS GUIA")) {
            precos.emplace_back(&r, 8);
        } else {
            for (const ItemCaixa& i : itensCaixa()) {
                // A kind that is in the table but has row 0 for this editor is skipped, so it
                // neither ticks a box nor touches the sheet.
                const int linhaPlanilha = linhaDe(i, drenagem_);
                if (tipo != q(i.tipo) || linhaPlanilha == 0)
                    continue;
                e.marca(q(i.caixa), true, detalhesDe(i));
                // Each detail is read from the CA field its table entry names, the same one the
                // save writes. For CABO, eCaboBit comes from CA3 and eCaboDia from CA6.
                for (const auto& [controle, n] : i.detalhes)
                    e.textos[q(controle)] = ca(n);
                precos.emplace_back(&r, linhaPlanilha);
            }
        }
    }
    // Rows were noted one-based, and the sheet is indexed from zero, so the bend noted as row 7
    // goes to index 6.
    for (const auto& [r, linhaPlanilha] : precos)
        itemDoEscopo(*r, e.planilha, linhaPlanilha - 1);
    // Has to wait until the scope rows are read, as the KIT row sets the choice. It then replaces
    // the catalogue's mounting that base may have left in the field.
    if (!drenagem_)
        mostraInstalacao(e);
    alteraPlan(e);
    return e;
}

// Answers a change already made in e. The first branches return early because they change texts
// only; the sheet plan is redone just for controls that can bring a row into use or take it out.
void FamiliaSubmersivel::reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const
{
    if (controle == QLatin1String("cbComb_Matls")) {
        const QString comb = e.texto(controle);
        // Pieces are matched by exact name against the list for this editor. A field whose piece
        // the combination does not have keeps its old text.
        for (const auto& [peca, material] : materiais(db, e.cab.modelo, comb))
            for (const auto& [nomePeca, edit] : pecas(drenagem_))
                if (peca == nomePeca)
                    e.textos[edit] = material;
        return;
    }
    if (controle == QLatin1String("eRendimento_Nominal") && !drenagem_) {
        // Leaving the efficiency: a text that is not a number becomes "0".
        if (!lerNumeroFinito(e.texto(controle).trimmed()) || e.texto(controle).trimmed().isEmpty())
            e.textos[controle] = QStringLiteral("0");
        return;
    }
    // Boxes that this editor lacks are passed over. For the others the mark is applied again with
    // the detail list, so the detail fields follow the box, and then the plan is redone.
    for (const ItemCaixa& i : itensCaixa()) {
        if (controle == q(i.caixa) && linhaDe(i, drenagem_) > 0) {
            e.marca(controle, e.marcado(controle), detalhesDe(i));
            alteraPlan(e);
            return;
        }
    }
    // The mounting text is brought in line with the new choice before the plan is redone, because
    // the installation also decides whether sheet rows 7 and 8 are in use.
    if (!drenagem_ && controle == QLatin1String("rgTipoKit"))
        mostraInstalacao(e);
    if (controle == QLatin1String("TabSheet5") || (!drenagem_ && controle == QLatin1String("rgTipoKit")))
        alteraPlan(e);
}

std::vector<LinhaPlano> FamiliaSubmersivel::plano(const EstadoLinha& e) const
{
    // All rows exist from the start and are filled by number, not appended. The table is not in
    // strict row order for the kit, which is added last although it takes rows 7 and 8.
    std::vector<LinhaPlano> linhas(static_cast<std::size_t>(itens()));
    // Takes the one-based row and writes to index linha - 1, so the row must lie between 1 and
    // itens(). It returns the row by reference, which lets the guide cable call add its opcao
    // afterwards.
    auto usa = [&linhas](int linha, const QString& descricao, const QString& chave, bool emUso, const QString& controle,
                         bool umaUnidade = false) -> LinhaPlano& {
        LinhaPlano& l = linhas[std::size_t(linha - 1)];
        l.descricao = descricao;
        l.chave = chave;
        l.emUso = emUso;
        l.controle = controle;
        l.umaUnidade = umaUnidade;
        return l;
    };
    usa(1, QStringLiteral("BOMBA + MOTOR"), QStringLiteral("BOMBA"), true, QStringLiteral("cbxBomba"));
    for (const ItemCaixa& i : itensCaixa()) {
        const int linha = linhaDe(i, drenagem_);
        if (linha > 0)
            usa(linha, q(i.descricao), q(i.tipo), e.marcado(q(i.caixa)), q(i.caixa), qstrcmp(i.tipo, "DESENHOS") == 0);
    }
    if (!drenagem_) {
        // The installation kit: "Fixa" uses the outlet bend and the guide cables, "Móvel" the foot.
        const QString grupo = QStringLiteral("rgTipoKit");
        const int kit = e.escolha(grupo);
        // While nothing is chosen, row 7 already shows the bend's text but is not in use. Choice 0
        // puts the bend in use, and choice 1 swaps text and key for the foot.
        usa(7, kit == 1 ? QStringLiteral("PÉ DE APOIO") : QStringLiteral("CURVA DE SAÍDA"),
            kit == 1 ? QStringLiteral("PE DE APOIO") : QStringLiteral("CURVA DE SAIDA"), kit == 0 || kit == 1, grupo);
        // Guide cables belong to the fixed installation only, so with the mobile one the row stays
        // in place but out of use.
        usa(8, QStringLiteral("CABOS GUIA"), QStringLiteral("CABOS GUIA"), kit == 0, grupo).opcao = QStringLiteral("Fixa");
    }
    return linhas;
}

void FamiliaSubmersivel::pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const
{
    // The pump box is always ticked: the pump (with its motor) is priced from its item code.
    precoBomba(db, e);
}

// Collects everything in memory and returns it. The header check and all number checks stand
// before the first row is built, and the database is only read, for the catalogue's construction
// record.
GravacaoManual FamiliaSubmersivel::gravacao(const QSqlDatabase& db, const EstadoLinha& e) const
{
    validaCabecalho(e);
    // Looks the caption up through rotulo(), so the name in a refusal is the one shown on the page
    // and no second list of captions has to be kept.
    auto numero = [&](const char* controle) {
        const QString nome = q(controle);
        return numeroDigitado(e.texto(nome), nome, rotulo(nome));
    };
    auto texto = [&e](const char* controle) { return e.texto(q(controle)); };

    // Every typed number first: nothing is written when one of them is not a number.
    const double temperatura = numero("eTemperatura_Operacao");
    const double peso = numero("ePeso_Especifico");
    const double viscosidade = numero("eViscosidade");
    const double vazao = numero("eVazao_Nominal");
    const double altura = numero("eAltura_Manometrica_Total");
    const double rotacao = numero("eRotacao_Nominal");
    const double solidos = numero("eSolido_Suspensao");
    const double motor = numero("eMotor_Recomendado");
    // For the drainage editor these four stay 0 and are not stored: the columns that use them are
    // added only in the branches for B.
    double rendimento = 0, potencia = 0, rotorInt = 0, rotorExt = 0;
    if (!drenagem_) {
        rendimento = numero("eRendimento_Nominal");
        potencia = numero("ePotencia_Absorvida_Nominal");
        rotorInt = numero("eRotor_Dia_Proj_Int");
        rotorExt = numero("eRotor_Dia_Proj_Ext");
    }
    const QString frequencia = frequenciaDigitada(e);
    const QString comb = texto("cbComb_Matls");
    // Needed here only for SENTIDO_ROTACAO, which has no field in the editor and is copied from
    // the catalogue at each save.
    const std::optional<QSqlRecord> c = construtivos(db, e.cab.modelo, e.cab.tamanho);

    GravacaoManual g;
    g.tabelaFamilia = kTabela;
    // Taken from the header and not from a constant, because this one method saves both families.
    g.tipoDatasheet = e.cab.tipoDatasheet;
    // Replaces the whole list, so it must run before the other columns are inserted.
    g.linha = colunasComunsLinha(e, e.cab.tipoDatasheet);
    // In ROSCADA_FLANGEADA the && binds tighter than the ?:, so "F" needs both the B editor and
    // choice 0. The drainage editor has no such group and stores "R" at all times.
    const Colunas linha{
        {QStringLiteral("COMB_MATLS"), comb},
        {QStringLiteral("FREQUENCIA"), frequencia},
        {QStringLiteral("LIQUIDO_BOMBEAR"), texto("cbLiquido_Bombear")},
        {QStringLiteral("TEMPERATURA_OPERACAO"), temperatura},
        {QStringLiteral("PESO_ESPECIFICO"), peso},
        {QStringLiteral("VISCOSIDADE"), viscosidade},
        {QStringLiteral("VAZAO_NOMINAL"), vazao},
        {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), altura},
        {QStringLiteral("ROTACAO_NOMINAL"), rotacao},
        {QStringLiteral("SOLIDO_SUSPENSAO"), solidos},
        {QStringLiteral("MOTOR_RECOMENDADO"), motor},
        {QStringLiteral("OBS1"), texto("eObs1")},
        {QStringLiteral("SENTIDO_ROTACAO"), campo(c, QStringLiteral("SENTIDO_ROTACAO"))},
        {QStringLiteral("ROSCADA_FLANGEADA"),
         !drenagem_ && e.escolha(QStringLiteral("rgRoscada_Flangeada")) == 0 ? QStringLiteral("F") : QStringLiteral("R")},
        {QStringLiteral("VALOR_ARREDONDAMENTO"), e.planilha.arredondamento.paraDouble()},
    };
    g.linha.insert(g.linha.end(), linha.begin(), linha.end());
    if (!drenagem_) {
        g.linha.push_back({QStringLiteral("RENDIMENTO_NOMINAL"), rendimento});
        g.linha.push_back({QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), potencia});
    }

    // The family row. The mounting is the installation chosen, when one is (mostraInstalacao).
    const QString escolhida = drenagem_ ? QString() : instalacao(e);
    // For the drainage editor the choice is empty by construction, so the text of the field is
    // stored. For B the field counts only while no installation is chosen.
    const QString montagem = escolhida.isEmpty() ? texto("eCarcaca_Montagem") : escolhida;
    // Columns common to both editors. The number of poles is not typed: it is derived from the
    // speed and frequency texts as they stand on the screen.
    g.familia = {
        {QStringLiteral("NUM_POLOS"), QString::number(numeroPolos(texto("eRotacao_Nominal"), texto("cbFrequencia")))},
        {QStringLiteral("TENSAO_OPERACAO"), texto("cbMotTensao")},
        {QStringLiteral("FLANGE_BOMBA_DIAM_SUBVEL"), texto("eFlange_Bomba_Diam_Subvel")},
        {QStringLiteral("FLANGE_BOMBA_NORMA_SUBVEL"), texto("eFlange_Bomba_Norma_Subvel")},
        {QStringLiteral("FLANGE_BOMBA_CLASSE_SUBVEL"), texto("eFlange_Bomba_Classe_Subvel")},
        {QStringLiteral("FLANGE_BOMBA_POSICAO_SUBVEL"), texto("cbFlange_Bomba_Posicao_Subvel")},
        {QStringLiteral("CARCACA_SUBVEL"), texto("eCarcaca_Tipo")},
        {QStringLiteral("CARCACA_MONTAGEM_SUBVEL"), montagem},
        {QStringLiteral("ROTOR_TIPO_SUBVEL"), texto("eRotor_Tipo_Con")},
        {QStringLiteral("ROTOR_ENTRADA_SUBVEL"), texto("eRotor_Entrada")},
        {QStringLiteral("ROTOR_FLUXO_RADIAL_SUBVEL"), texto("eRotor_Montagem")},
        {QStringLiteral("MATL_CORPO_SUBVEL"), texto("eMatl_Corpo_Subvel")},
        {QStringLiteral("MATL_ROTOR_BOMBA_SUBVEL"), texto("eMatl_Rotor_Bomba_Subvel")},
        {QStringLiteral("MATL_EIXO_SUBVEL"), texto("eMatl_Eixo_Subvel")},
    };
    // The drainage editor offers no choice of seal, so both texts are fixed. B adds its choices
    // and its extra columns in the other branch.
    if (drenagem_) {
        g.familia.push_back({QStringLiteral("VEDACAO_SUPERIOR_SUBVEL"), kSeloAcoCarvao});
        g.familia.push_back({QStringLiteral("VEDACAO_INFERIOR_SUBVEL"), kSeloCarbSil});
    } else {
        // Choice 0 stores RETENTOR, 1 the steel and carbon seal, and -1 an empty text, which the
        // load turns back into -1.
        const int superior = e.escolha(QStringLiteral("rgVedacao_Superior_Subvel"));
        const Colunas b{
            {QStringLiteral("FLANGE_CURVA_DIAM_SUBVEL"), texto("eFlange_Curva_Diam_Subvel")},
            {QStringLiteral("FLANGE_CURVA_NORMA_SUBVEL"), texto("eFlange_Curva_Norma_Subvel")},
            {QStringLiteral("FLANGE_CURVA_CLASSE_SUBVEL"), texto("eFlange_Curva_Classe_Subvel")},
            {QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL"), texto("cbFlange_Curva_Posicao_Subvel")},
            {QStringLiteral("ROTOR_DIA_SUBVEL"), rotorInt},
            {QStringLiteral("ROTOR_PROJETO_SUBVEL"), rotorExt},
            {QStringLiteral("VEDACAO_SUPERIOR_SUBVEL"),
             superior == 0 ? kRetentor : (superior == 1 ? kSeloAcoCarvao : QString())},
            {QStringLiteral("VEDACAO_INFERIOR_SUBVEL"),
             e.escolha(QStringLiteral("rgVedacao_Inferior_Subvel")) == 0 ? kSeloCarbSil : QString()},
            {QStringLiteral("MATL_ANEL_DESG_ROTOR_SUBVEL"), texto("eMatl_Anel_Desg_Rotor_Subvel")},
            {QStringLiteral("MATL_ANEL_DESG_CORPO_SUBVEL"), texto("eMatl_Anel_Desg_Corpo_Subvel")},
            {QStringLiteral("MATL_LUVA_PROT_EIXO_SUBVEL"), texto("eMatl_Luva_Prot_Eixo_Subvel")},
        };
        g.familia.insert(g.familia.end(), b.begin(), b.end());
    }

    // The scope rows, in order.
    const PlanilhaManual& p = e.planilha;
    // The description comes from the sheet's first row, so front() relies on the sheet having been
    // built with at least one row, as base does.
    Reg_Aces bomba = regDaPlanilha(p, 0, QStringLiteral("BOMBA"), p.itens.front().descricao);
    // A quantity text that does not read as an integer is written as "0".
    bomba.QUANTIDADE = QString::number(lerInteiro(e.cab.qtdBombas).value_or(0));
    g.escopo.push_back(bomba);

    // The motor has no sheet row of its own, so the record is cleared with Inic_Reg_Aces and
    // filled by hand. Without that call, the fields not set below would hold whatever a bare
    // Reg_Aces starts with.
    Reg_Aces mot;
    Inic_Reg_Aces(mot);
    mot.ACESSORIO_PARA_BOMBA = QStringLiteral("MOTOR");
    mot.DESCRICAO = nomeDoAcessorio(mot.ACESSORIO_PARA_BOMBA);
    // Power and speed are copied as typed, not from the numbers parsed above, so the row shows the
    // user's own notation.
    mot.CA3 = texto("eMotor_Recomendado");
    mot.CA4 = texto("cbMotTensao");
    mot.CA5 = texto("eRotacao_Nominal");
    if (!drenagem_) {
        mot.CA6 = texto("cbMotTip");
        const int seguranca = e.escolha(QStringLiteral("rgSeguranca"));
        // The letters are those carrega looks for; with nothing chosen CA7 stays empty and the
        // group comes back unselected.
        mot.CA7 = seguranca == 0 ? QStringLiteral("S") : (seguranca == 1 ? QStringLiteral("E") : QString());
    }
    mot.CA8 = texto("cbMotProt");
    mot.CA9 = texto("cbMotIso");
    g.escopo.push_back(mot);

    // For the drainage editor the value -1 switches off both tests on kit inside the loop, so no
    // kit row is written.
    const int kit = drenagem_ ? -1 : e.escolha(QStringLiteral("rgTipoKit"));
    // Takes a one-based row, like the table and the kit numbers, and subtracts one for the sheet.
    // Passing 0 would index outside it, which is why callers check the row first.
    auto daPlanilha = [&p](int linha, const QString& tipo) {
        return regDaPlanilha(p, linha - 1, tipo, p.itens[std::size_t(linha - 1)].descricao);
    };
    // The table order fixes the stored order. An entry is written only when this editor has the
    // box and it is ticked.
    for (const ItemCaixa& i : itensCaixa()) {
        const int linhaPlanilha = linhaDe(i, drenagem_);
        if (linhaPlanilha > 0 && e.marcado(q(i.caixa))) {
            Reg_Aces r = daPlanilha(linhaPlanilha, q(i.tipo));
            // A null pointer means the table has no fixed CA1 for the row. CABO CONTROLE needs
            // this, as its first detail, eCaboCComp, is itself stored in CA1.
            if (i.ca1)
                r.CA1 = q(i.ca1);
            // r.ca(n) gives access to the field with that number, so each detail lands where
            // carrega will read it: for MANGUEIRA, length in CA2, diameter in CA3 and material in
            // CA4.
            for (const auto& [controle, n] : i.detalhes)
                r.ca(n) = texto(controle);
            g.escopo.push_back(r);
        }
        // The installation kit follows the drawings.
        if (qstrcmp(i.tipo, "DESENHOS") == 0 && (kit == 0 || kit == 1)) {
            // The test around this block stands outside the one for the box, so the kit is written
            // when an installation is chosen even if the drawings box is unticked. The DESENHOS
            // entry only fixes its place in the order.
            Reg_Aces k;
            Inic_Reg_Aces(k);
            k.ACESSORIO_PARA_BOMBA = QStringLiteral("KIT");
            k.DESCRICAO = nomeDoAcessorio(k.ACESSORIO_PARA_BOMBA);
            k.QUANTIDADE = QStringLiteral("1");
            // Priced in its own rows (outlet bend, guide cables, foot): no price of its own, so that no
            // sheet asks one.
            k.semPreco = true;
            k.VALOR_UNITARIO.clear();
            k.CA1 = QStringLiteral("INCLUSO");
            // Same text as the stored mounting, and the one carrega compares with to restore the
            // choice.
            k.CA2 = instalacao(e);
            g.escopo.push_back(k);
            // A fixed installation writes two priced rows, from sheet rows 7 and 8. A mobile one
            // writes a single row, the foot, again from row 7.
            if (kit == 0) {
                g.escopo.push_back(daPlanilha(7, QStringLiteral("CURVA DE SAIDA")));
                g.escopo.push_back(daPlanilha(8, QStringLiteral("CABOS GUIA")));
            } else {
                g.escopo.push_back(daPlanilha(7, QStringLiteral("PE DE APOIO")));
            }
        }
    }
    return g;
}

} // namespace vortiga::manual
