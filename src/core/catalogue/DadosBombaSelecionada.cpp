/*
 * Reads the catalogue rows behind an accepted pump candidate and applies the display rules to
 * them, in free functions that share no mutable state. The load functions copy rows into plain
 * structs, and the rule functions work on those structs without the database. The family letter
 * selects the block built by blocoFamilia, whose piece names decide what carregaMateriais picks
 * out. The row of carregaConstrutivo likewise feeds Carga_Flange and flangesDeAco, and
 * carregaDimensoesColuna supplies aplicaAceite. The last functions pair the run's figures with
 * their units.
 */
#include "catalogue/DadosBombaSelecionada.h"

#include "db/Memoria.h"
#include "db/Sql.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vortiga::catalogo {

namespace {

// Fields are taken by position, so the indexes at the call sites follow the column order of each
// SELECT. A null field gives a null QString, which isEmpty() reports as empty.
QString texto(const QSqlRecord& q, int coluna)
{
    const QVariant v = q.value(coluna);
    return v.isNull() ? QString() : v.toString();
}

QString maiusculas(const QString& s)
{
    return s.trimmed().toUpper();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Series

DadosSerie carregaDadosSerie(const QSqlDatabase& db, const QString& modelo)
{
    DadosSerie s;
    // The series' row as the duty-point form read it (catalogo::serie), kept for the session.
    if (const std::optional<QSqlRecord> q = db::primeiraDoCatalogo(
            db,
            QStringLiteral("SELECT COM_CURVA, SELECAO_PROJETISTA, TIPO_DATASHEET, ROSCADA_FLANGEADA FROM MODELO_BOMBAS "
                           "WHERE MODELO = ?"),
            {modelo})) {
        s.existe = true;
        // The indexes start at 2 because the first two columns of the statement are not used here.
        s.tipoDatasheet = texto(*q, 2).trimmed();
        s.roscadaFlangeada = texto(*q, 3).trimmed();
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Motor power with reserve

PotenciaMotor potenciaMotor(const std::vector<FaixaReserva>& faixas, double potenciaExibida, double pFator)
{
    PotenciaMotor m;
    // A NaN or infinite power belongs to no band, so reserve and power both stay 0.
    if (!std::isfinite(potenciaExibida))
        return m;
    // The reserve is found and added in the base unit, and only the result is converted back.
    // Looking up the bands with the shown value could pick the wrong one whenever the standard
    // uses another unit.
    const double base = paraBase(potenciaExibida, pFator);
    m.reserva = reservaMotor(faixas, base);
    m.potencia = daBase(motorComReserva(faixas, base), pFator);
    return m;
}

// ---------------------------------------------------------------------------------------------
// Construction row and flanges

ConstrutivoBocais carregaConstrutivo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    ConstrutivoBocais c;
    const std::optional<QSqlRecord> linha = db::primeiraDoCatalogo(
        db,
        QStringLiteral("SELECT NUM_ESTAGIOS_CON, FLANGE_SUCCAO_DN1, FLANGE_DESCARGA_DN2, FLANGE_SUCCAO_NORMA_CON, "
                       "FLANGE_SUCCAO_CLASSE_CON, FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, "
                       "FLANGE_SUCCAO_NORMA_ACO, FLANGE_SUCCAO_CLASSE_ACO, FLANGE_DESCARGA_NORMA_ACO, "
                       "FLANGE_DESCARGA_CLASSE_ACO, FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_POSICAO_CON "
                       "FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
        {modelo, tamanho});
    if (!linha)
        return c;
    const QSqlRecord& q = *linha;
    c.existe = true;
    // Indexes 0 to 12 repeat the order of the SELECT above; a column inserted in the middle shifts
    // every field after it without a compile error.
    c.numeroEstagios = texto(q, 0);
    c.flangeSuccaoDn1 = texto(q, 1);
    c.flangeDescargaDn2 = texto(q, 2);
    c.normaSuccaoCon = texto(q, 3);
    c.classeSuccaoCon = texto(q, 4);
    c.normaDescargaCon = texto(q, 5);
    c.classeDescargaCon = texto(q, 6);
    c.normaSuccaoAco = texto(q, 7);
    c.classeSuccaoAco = texto(q, 8);
    c.normaDescargaAco = texto(q, 9);
    c.classeDescargaAco = texto(q, 10);
    c.posicaoSuccao = texto(q, 11);
    c.posicaoDescarga = texto(q, 12);
    return c;
}

// Digits alone get "mm" appended before the lookup: "80" becomes "80mm", finds "3" and returns 3".
// The match is exact, so a stray space misses the table. A miss returns the text as given, without
// the added "mm": "75" stays "75".
QString tamanhoRosca(const QString& tamanho)
{
    static const std::pair<const char*, const char*> tabela[] = {
        {"0mm", "0"},   {"25mm", "1"},  {"32mm", "1 1/4"}, {"40mm", "1 1/2"}, {"50mm", "2"},   {"65mm", "2 1/2"},
        {"80mm", "3"},  {"100mm", "4"}, {"125mm", "5"},    {"150mm", "6"},    {"200mm", "8"},
    };
    static const QRegularExpression soNumero(QStringLiteral("^\\d+$"));
    QString chave = tamanho;
    if (soNumero.match(chave).hasMatch())
        chave += QStringLiteral("mm");
    for (const auto& [mm, pol] : tabela)
        if (chave == QLatin1String(mm))
            return QString::fromLatin1(pol) + QLatin1Char('"');
    return tamanho;
}

// Each branch fills all six fields, so nothing of the other nozzle type is left over. The nozzle
// positions are not part of Flanges and have to be taken from the construction row.
Flanges Carga_Flange(const ConstrutivoBocais& c, bool roscada)
{
    Flanges f;
    if (!roscada) {
        f.normaSuccao = c.normaSuccaoCon;
        f.classeSuccao = c.classeSuccaoCon;
        f.normaDescarga = c.normaDescargaCon;
        f.classeDescarga = c.classeDescargaCon;
        f.diametroSuccao = c.flangeSuccaoDn1;
        f.diametroDescarga = c.flangeDescargaDn2;
    } else {
        f.normaSuccao = c.normaSuccaoAco;
        f.classeSuccao = c.classeSuccaoAco;
        f.normaDescarga = c.normaDescargaAco;
        f.classeDescarga = c.classeDescargaAco;
        f.diametroSuccao = tamanhoRosca(c.flangeSuccaoDn1);
        f.diametroDescarga = tamanhoRosca(c.flangeDescargaDn2);
    }
    return f;
}

// The comparison is exact apart from outer spaces: case counts, and an unlisted grade is taken as
// not steel. "AÇO" needs QStringLiteral, because QLatin1String would read the UTF-8 bytes of the Ç
// as two separate characters.
bool corpoDeAco(const QString& material)
{
    const QString m = material.trimmed();
    return m == QStringLiteral("AÇO") || m == QLatin1String("A743CF8M") || m == QLatin1String("A216WCB") ||
           m == QLatin1String("A743CD4MCU");
}

Flanges flangesDeAco(const ConstrutivoBocais& c, const Flanges& atual)
{
    // Starting from a copy keeps the diameters, whether nominal or already turned into thread
    // sizes.
    Flanges f = atual;
    f.normaSuccao = c.normaSuccaoAco;
    f.classeSuccao = c.classeSuccaoAco;
    f.normaDescarga = c.normaDescargaAco;
    f.classeDescarga = c.classeDescargaAco;
    return f;
}

// ---------------------------------------------------------------------------------------------
// Suggested materials by family

Familia familiaDe(const QString& tipoDatasheet)
{
    // The letter is trimmed and upper-cased first, so " b" counts as "B". Any result of Nenhuma
    // leaves blocoFamilia at its defaults and keeps carregaMateriais from querying.
    const QString t = maiusculas(tipoDatasheet);
    if (t == QLatin1String("B"))
        return Familia::Submersivel;
    if (t == QLatin1String("S"))
        return Familia::Submersa;
    if (t == QLatin1String("H") || t == QLatin1String("V"))
        return Familia::HorizontalVertical;
    return Familia::Nenhuma;
}

BlocoFamilia blocoFamilia(const QString& tipoDatasheet, const QString& modelo)
{
    // Position i means the same combo in pecas, in legendas and in the array carregaMateriais
    // returns, so a piece may be moved only together with its caption.
    BlocoFamilia b;
    b.familia = familiaDe(tipoDatasheet);
    const QString m = maiusculas(modelo);
    switch (b.familia) {
    case Familia::Nenhuma:
        break;
    case Familia::Submersivel:
        b.pecas = {QStringLiteral("CORPO"), QStringLiteral("ROTOR"), QStringLiteral("EIXO"), QStringLiteral("LUVA"),
                   QStringLiteral("ANEL DESG. CORPO"), QStringLiteral("ANEL DESG. ROTOR")};
        b.legendas = {QStringLiteral("Corpo Bomba/Motor"), QStringLiteral("Rotor"), QStringLiteral("Eixo do Motor"),
                      QStringLiteral("Eixo da Bomba"), QStringLiteral("Difusor"), QStringLiteral("Luva do Mancal")};
        b.legendaClasse = QStringLiteral("Tipo");
        b.legendaFlanges = QStringLiteral("Bocal de Descarga");
        // The whole name is compared here and in the Submersa case, while HorizontalVertical looks
        // only at the first nine letters, so that "TORVEGOLT C" is a package too.
        b.pacote = m == QLatin1String("TORVEGOLT FENDRIX");
        // The save writes the first row into the pump nozzle's columns (FLANGE_BOMBA_*) and the
        // second into the outlet bend's (FLANGE_CURVA_*), and the data sheet and the fax page
        // print them under those names: each row is captioned after the nozzle its columns hold.
        // A package series shows the second row alone, its one discharge nozzle, which keeps its
        // caption: the save writes it as the pump's.
        if (m != QLatin1String("FENDRIX") && !b.pacote) {
            b.legendaSuccao = kLegendaBocalBomba;
            b.legendaDescarga = kLegendaBocalCurva;
        }
        b.mostraSuccao = !b.pacote;
        b.mostraPosicaoSuccao = !b.pacote;
        break;
    case Familia::Submersa:
        b.pecas = {QStringLiteral("CORPO BOMBA"), QStringLiteral("ROTOR"), QStringLiteral("EIXO BOMBA"),
                   QStringLiteral("LUVA MANCAL"), QStringLiteral("CORPO DO MOTOR"), QStringLiteral("DIFUSOR")};
        b.legendas = {QStringLiteral("Corpo Bomba"), QStringLiteral("Rotor"), QStringLiteral("Eixo da Bomba"),
                      QStringLiteral("Luva do Mancal"), QStringLiteral("Corpo do Motor"), QStringLiteral("Difusor")};
        b.legendaClasse = QStringLiteral("Tipo");
        b.legendaFlanges = QStringLiteral("Bocal de Descarga");
        b.pacote = m == QLatin1String("TORVEGOLT SUBMERSA");
        b.mostraSuccao = false;
        b.mostraPosicaoSuccao = false;
        break;
    case Familia::HorizontalVertical:
        b.pecas = {QStringLiteral("CORPO"), QStringLiteral("ROTOR"), QStringLiteral("EIXO"), QStringLiteral("LUVA"),
                   QStringLiteral("ANEL DESG. CORPO"), QStringLiteral("ANEL DESG. ROTOR")};
        b.legendas = {QStringLiteral("Corpo"), QStringLiteral("Rotor"), QStringLiteral("Eixo"), QStringLiteral("Luva do Eixo"),
                      QStringLiteral("Anel de desgaste corpo"), QStringLiteral("Anel de desgaste rotor")};
        // Only the captions change for names starting with OXRATEMS; the pieces looked up in
        // MATERIAIS remain the two "ANEL DESG." names.
        if (m.left(8) == QLatin1String("OXRATEMS")) {
            b.legendas[4] = QStringLiteral("Placa de desgaste corpo");
            b.legendas[5] = QStringLiteral("Placa de desgaste rotor");
        }
        b.legendaClasse = QStringLiteral("Classe pressão");
        b.legendaFlanges = QStringLiteral("Flanges");
        b.pacote = m.left(9) == QLatin1String("TORVEGOLT");
        break;
    }
    return b;
}

std::array<QString, 6> carregaMateriais(const QSqlDatabase& db, const QString& modelo, const QString& combMatl,
                                        const BlocoFamilia& bloco)
{
    std::array<QString, 6> materiais;
    if (bloco.familia == Familia::Nenhuma)
        return materiais;
    for (const QSqlRecord& q :
         db::leCatalogo(db,
                        QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? "
                                       "ORDER BY NOME_PECA"),
                        {modelo, combMatl})) {
        const QString peca = texto(q, 0).trimmed();
        // Each row is tried against all six pieces. The isEmpty() test keeps a row with a blank
        // piece name from filling the combos that have no piece.
        for (size_t i = 0; i < bloco.pecas.size(); ++i)
            if (!bloco.pecas[i].isEmpty() && peca == bloco.pecas[i])
                materiais[i] = texto(q, 1);
    }
    return materiais;
}

QString rotorDeLatao(const QString& modelo, const QString& tamanho)
{
    // Sizes are compared as whole texts after trimming, so the space in "500 T" is significant.
    static const QStringList tamanhos{QStringLiteral("500"),  QStringLiteral("500 T"),  QStringLiteral("800"),
                                      QStringLiteral("800 T"), QStringLiteral("1000"), QStringLiteral("1000 T")};
    if (maiusculas(modelo) == QLatin1String("TORVEGOLT C") && tamanhos.contains(tamanho.trimmed()))
        return QStringLiteral("LATÃO");
    return {};
}

// ---------------------------------------------------------------------------------------------
// Column of a vertical pump

QString diametroColuna(const QString& tipoColuna)
{
    const QString t = tipoColuna.trimmed();
    if (t == QLatin1String("V30"))
        return QStringLiteral("75");
    if (t == QLatin1String("V40") || t == QLatin1String("V40R") || t == QLatin1String("V50"))
        return QStringLiteral("100");
    if (t == QLatin1String("V60"))
        return QStringLiteral("150");
    return {};
}

DimensoesColuna carregaDimensoesColuna(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    // Rows come sorted by COMPLEMENTO within each dimension name, so where a name repeats, the
    // value kept is that of the highest COMPLEMENTO.
    DimensoesColuna d;
    for (const QSqlRecord& q :
         db::leCatalogo(db,
                        QStringLiteral("SELECT DIM_BOMBA_A, DIM_BOMBA_B FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND "
                                       "TAMANHO = ? ORDER BY DIM_BOMBA_A, COMPLEMENTO"),
                        {modelo, tamanho})) {
        const QString nome = texto(q, 0).trimmed();
        const QString valor = texto(q, 1);
        if (nome == QLatin1String("F")) {
            d.comprimentoCrivo = valor;
        } else if (nome == QLatin1String("COLUNA")) {
            // COLUNA rows hold a column type, not a length: "V60" is turned into "150". An unknown
            // type is passed over, so it neither sets a diameter nor erases one from an earlier
            // row.
            const QString diametro = diametroColuna(valor);
            if (!diametro.isEmpty())
                d.diametroColuna = diametro;
        }
    }
    return d;
}

void aplicaAceite(hidraulica::Dados_Coluna& dc, const hidraulica::Candidato& c, const DimensoesColuna& d)
{
    dc.Potencia_Bombeador = c.potencia;
    dc.Potencia_Dissip_Mancais = c.potenciaDissipMancais;
    // The optionals tell a missing row from an empty text: an "F" row with a null value still
    // replaces Comprimento_Crivo.
    if (d.comprimentoCrivo)
        dc.Comprimento_Crivo = *d.comprimentoCrivo;
    if (d.diametroColuna)
        dc.Diametro_Coluna = *d.diametroColuna;
}

// ---------------------------------------------------------------------------------------------
// Shown values

int rendimentoExibido(double rendimento)
{
    // Converting NaN or infinity to int is undefined in C++, so such an efficiency is shown as 0.
    if (!std::isfinite(rendimento))
        return 0;
    // Under that rounding 72.5 shows as 72 and 73.5 as 74, where std::round would give 73 and 74.
    return static_cast<int>(std::nearbyint(rendimento)); // the default rounding: halves to even
}

ValorComUnidade velocidadeExibida(double metrosPorSegundo, const std::optional<PadraoUnitario>& padrao)
{
    // The speed is converted only if the standard has both a positive length factor and a unit
    // name. Otherwise number and caption stay in m/s together.
    ValorComUnidade v{metrosPorSegundo, QStringLiteral("m/s")};
    if (padrao && padrao->fatores.L_Fator > 0 && !padrao->L_ORIGEM.trimmed().isEmpty()) {
        v.valor = daBase(metrosPorSegundo, padrao->fatores.L_Fator);
        v.unidade = padrao->L_ORIGEM.trimmed() + QStringLiteral("/s");
    }
    return v;
}

FigurasCandidato figurasCandidato(const hidraulica::Candidato& c, const Fatores_Unidade& fatores,
                                  const std::optional<PadraoUnitario>& padrao)
{
    // The base caption is used only when there is no standard. A standard whose unit text is blank
    // gives a blank caption, as "m" or "cv" might not match figures converted by its factors.
    const auto unidade = [&](const QString PadraoUnitario::*campo, const char* base) {
        const QString u = padrao ? (*padrao.*campo).trimmed() : QString();
        return u.isEmpty() && !padrao ? QString::fromUtf8(base) : u;
    };
    const double hFator = fatores.H_Fator > 0 ? fatores.H_Fator : 1.0;
    FigurasCandidato f;
    f.altura = {daBase(c.hcalc, hFator), unidade(&PadraoUnitario::H_ORIGEM, "m")};
    // Only hcalc is converted in this function. The run has already converted npsh and potencia,
    // and doing it again would apply the factor twice.
    f.npsh = {c.npsh, f.altura.unidade};
    f.potencia = {c.potencia, unidade(&PadraoUnitario::P_ORIGEM, "cv")};
    f.rendimento = {c.rendimento, QStringLiteral("%")};
    return f;
}

FigurasCandidato figurasDoServico(const hidraulica::Candidato& c, const hidraulica::ResultadoSelecao& r,
                                  const std::optional<PadraoUnitario>& padrao)
{
    FigurasCandidato f = figurasCandidato(c, r.Fatores_Unidade_, padrao);
    // The run takes a head factor of 0 as 1 (no correction), as it does here.
    const double FH = r.Fatores_Viscosidade[2] > 0 ? r.Fatores_Viscosidade[2] : 1.0;
    const double hFator = r.Fatores_Unidade_.H_Fator > 0 ? r.Fatores_Unidade_.H_Fator : 1.0;
    // The viscosity factor is applied in metres, before the change of unit: an hcalc of 40 m with
    // FH 0.95 gives 38 m, which daBase then converts. The unit caption and the other three figures
    // stay as figurasCandidato made them.
    f.altura.valor = daBase(c.hcalc * FH, hFator);
    return f;
}

} // namespace vortiga::catalogo
