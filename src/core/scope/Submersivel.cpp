/*
 * Carries a submersible pump line (family "B") between the database and the two pages where its
 * scope is edited. Everything passes through Estado: carregaLinha fills it from the line, its
 * family row, its accessory rows and the catalogue; aplica applies the rule of one change;
 * gravaNaTransacao reads the line again under lock and replaces its rows with those montaLinhas
 * builds. The CA1 to CA9 positions montaLinhas writes are those carregaLinha reads, so the two
 * must change together. A save is refused unless a load has found the family row and set
 * linhaCarregada. Catalogue choices give an empty Motor or list when a number they need is
 * missing.
 */
#include "scope/Submersivel.h"

#include "proposals/Acionador.h"

#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acesso.h"
#include "scope/Comum.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <map>

namespace vortiga::escopo::submersivel {

namespace {

// Selects the accessory rows that are read and replaced, and the family a line must have to be
// loaded or saved. The SQL of leituraOutros and of the family UPDATE spells out 'B' by itself, so
// changing this constant alone is not enough.
const QString kFamilia = QStringLiteral("B");
const QString kIncluso = QStringLiteral("INCLUSO");
// verificaEntradas refuses a longer text before anything is written.
const int kLarguraTensao = 10; // SUBMERSIVEL.TENSAO_OPERACAO

// A stored number as the pages show it (in the interface language); empty for NULL or empty text.
QString textoNumero(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha)
{
    const std::optional<double> d = db::finiteNumber(v, tabela, coluna, linha);
    return d ? numero::mostra(*d) : QString();
}

// A missing row gives an empty text, which reads as left out. That is why montaLinhas writes no
// row at all for a supply that is not included.
Fornec fornecDe(const QString& ca1) { return mesmoCodigo(ca1, kIncluso) ? Fornec::Incluso : Fornec::NaoIncluso; }

// The speed condition: 880 takes 875 too, 710 takes 700 too.
QString condicaoRotacao(const QString& rotacao, double rpm, QVariantList& valores)
{
    // The pairs are recognised by the trimmed text, not by the number, and work one way: "710"
    // also finds 700, but "700" finds only 700.
    const QString r = rotacao.trimmed();
    if (r == QLatin1String("880"))
        return QStringLiteral("(ROTACAO = 875 OR ROTACAO = 880)");
    if (r == QLatin1String("710"))
        return QStringLiteral("(ROTACAO = 710 OR ROTACAO = 700)");
    // The value is added only together with its placeholder; the two branches above add none.
    // Callers must therefore have put in the values of the earlier placeholders already and add
    // the later ones after this call.
    valores << rpm;
    return QStringLiteral("ROTACAO = ?");
}

void limpaMotor(Estado& e)
{
    e.p1.motor = Motor{};
}

// An included kit is set back to the fixed installation each time, so a load has to call this
// before it reads the installation stored in the KIT row.
void regraKit(Pagina1& p) { p.tipoKit = p.kit == Fornec::Incluso ? TipoKit::Fixa : TipoKit::Nenhum; }

// A supply turned "Não incluso" keeps what was typed for it: its fields are disabled and not saved
// while it is left out, and turning it back includes it as it was.
void limpaChavePartida(Pagina2& q)
{
    // Called by zeraCampos for a full reset. Turning the starter over in aplica does not come
    // here, which is how its typed values survive.
    q.chavePartidaMarca.clear(), q.chavePartidaPotencia.clear(), q.chavePartidaCorrente.clear(), q.chavePartidaTensao.clear(),
        q.chavePartidaCodigo.clear();
}

void limpaChaveBoia(Pagina2& q)
{
    q.chaveBoiaMarca.clear(), q.chaveBoiaCorrente.clear(), q.chaveBoiaTensao.clear(), q.chaveBoiaTemperatura.clear(),
        q.chaveBoiaCodigo.clear();
}

// The motor chosen: its power-cable gauge and current go to the cable and the starter.
void poeMotor(Estado& e, const Motor& m)
{
    // Whatever gauge and starter current were there are overwritten, also by an empty Motor when
    // the look-up found none. In a load this has to run before the CABO and CHAVE DE PARTIDA rows
    // are read, so that the stored values win.
    e.p1.motor = m;
    e.p1.caboBitola = m.tipoCaboForca;
    e.p2.chavePartidaCorrente = escopo::numeroMostrado(m.correnteNominal);
}

// The motor look-up of the choices, when speed, voltage and power are all filled in.
void tipoMotor(const QSqlDatabase& db, Estado& e)
{
    Pagina1& p = e.p1;
    // With one of the three missing, the present motor, gauge and current stay as they are. Once
    // all are there, a look-up that finds nothing replaces them with empty ones.
    if (e.linha.rotacaoCatalogo <= 0 || p.tensao.trimmed().isEmpty() || p.potencia.trimmed().isEmpty())
        return;
    // The motor of the list's power, at the catalogue speed the list was read at.
    poeMotor(e, motorEscolhido(db, e.linha.modelo, e.linha.tamanho, p.potencia, QString::number(e.linha.rotacaoCatalogo),
                               p.temperatura, p.seguranca, p.tensao));
}

} // namespace

const QStringList& tensoes()
{
    // The letter at the end matters: fases looks for the T to tell three phases from two.
    static const QStringList l{QStringLiteral("110M"), QStringLiteral("220M"), QStringLiteral("230T"),
                               QStringLiteral("380T"), QStringLiteral("460T"), QStringLiteral("575T")};
    return l;
}

Estado estadoInicial()
{
    return Estado{};
}

void zeraCampos(Estado& e)
{
    Pagina1& p = e.p1;
    // A load starts from here, so these values are what remains when it stops before the accessory
    // rows, for instance on a line of another family.
    p.potenciaAbsorvida.clear();
    p.rotacao.clear();
    p.numPolos.clear();
    p.frequencia.clear();
    p.temperatura.clear();
    limpaMotor(e);
    p.kit = Fornec::NaoIncluso;
    // montaLinhas looks at the installation only while the kit is included, so this value adds no
    // rows by itself.
    p.tipoKit = TipoKit::Fixa;
    // Cable and chain start as included, with a length. A load that reaches the accessory rows
    // overwrites both, so a saved line without a CABO row opens with the cable left out and not
    // with these defaults.
    p.cabo = Fornec::Incluso;
    p.caboComprimento = QStringLiteral("10");
    p.caboBitola.clear();
    p.caboCodigo.clear();
    p.corrente = Fornec::Incluso;
    p.correnteComprimento = QStringLiteral("5");
    p.correnteMaterial = QStringLiteral("Aço Galvanizado");
    p.correnteCodigo.clear();
    p.mangueira = Fornec::NaoIncluso;
    p.mangueiraComprimento.clear();
    p.mangueiraMaterial.clear();
    p.mangueiraCodigo.clear();
    p.potencias.clear();
    p.potencia.clear();
    p.tensao.clear();

    Pagina2& q = e.p2;
    q.chavePartida = Fornec::NaoIncluso;
    limpaChavePartida(q);
    q.chaveBoia = Fornec::NaoIncluso;
    limpaChaveBoia(q);
    q.sensorUmidade = q.sensorTermico = q.sensorNivel = Fornec::NaoIncluso;
    q.sensorUmidadeCodigo.clear();
    q.sensorTermicoCodigo.clear();
    q.sensorNivelCodigo.clear();
    q.outros = {};
    q.outrosOferecidos.clear();
    q.testes = q.desenhos = false;
    q.pintura = Pintura::Padrao;
    // Until a load finds the family row, gravaNaTransacao refuses this state.
    e.linhaCarregada = false;
}

void ativaPagina2(Estado& e)
{
    // The starter takes the power and voltage of page 1 each time, replacing what it had. Its
    // current is not copied here, since poeMotor sets it when the motor is chosen.
    e.p2.chavePartidaPotencia = e.p1.potencia;
    e.p2.chavePartidaTensao = e.p1.tensao;
}

// ---------------------------------------------------------------------------------------------
// Lists

CabecalhoSub cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    const CabecalhoProposta c = escopo::cabecalho(db, autor, numero, versao); // read rights
    CabecalhoSub r;
    r.cliente = c.cliente;
    r.moeda = c.moeda;
    r.unidadePotencia = c.unidadePotencia;
    // value() gives an empty default for an index past the end, so a line without a matching
    // family entry is still listed.
    for (size_t i = 0; i < c.linhas.size(); ++i)
        r.linhas.push_back({c.linhas[i], c.familias.value(qsizetype(i))});
    return r;
}

QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& numero)
{
    return escopo::listaPropostas(db, autor, numero, true);
}

// ---------------------------------------------------------------------------------------------
// Rules and look-ups

QString numPolos(const QString& rotacao, const QString& frequencia)
{
    return motor::polosDaRotacao(rotacao, frequencia);
}

QString fases(const QString& tensao)
{
    // "380T" gives "3" and "220M" gives "2"; an empty voltage also gives "2". codigoBomba compares
    // the result with FASES_MOTOR.
    return tensao.contains(QLatin1Char('T')) ? QStringLiteral("3") : QStringLiteral("2");
}

Mensagem motivoSemPotencias(const Estado& e)
{
    const Pagina1& p = e.p1;
    const Linha& l = e.linha;
    // An empty message means there is nothing to explain: either no line is loaded or the list has
    // powers. Past this point the list is known to be empty, and the causes are tried from the
    // most specific to the general one.
    if (!e.linhaCarregada || !p.potencias.isEmpty())
        return {};
    // Tested first because leituraPotencias makes no query without these three numbers, so the
    // catalogue cannot be the cause yet.
    if (!numeroDigitado(p.rotacao) || !numeroDigitado(p.temperatura) || !numeroDigitado(p.potenciaAbsorvida))
        return Mensagem("A linha não tem rotação, temperatura ou potência absorvida");
    // Here the catalogue speed is the suspect: whether one was found for the line, and whether the
    // size has motors at it under any temperature and power. Only when this gives no reason is the
    // general message used.
    const Mensagem daRotacao =
        motor::motivoDaRotacaoCatalogo(l.modelo, l.tamanho, p.rotacao, p.frequencia, l.rotacaoCatalogo, l.motoresNaRotacao);
    if (!daRotacao.vazia())
        return daRotacao;
    return Mensagem("Nenhum motor para esta bomba, rotação e temperatura");
}

namespace {

// The read of potenciasMotor; none without the numbers it needs.
std::optional<db::Leitura> leituraPotencias(const QString& modelo, const QString& tamanho, const QString& rotacao,
                                            const QString& temperatura, const QString& potenciaAbsorvida)
{
    const std::optional<double> absorvida = numeroDigitado(potenciaAbsorvida);
    const std::optional<double> rpm = numeroDigitado(rotacao);
    const std::optional<double> temp = numeroDigitado(temperatura);
    if (!absorvida || !rpm || !temp)
        return std::nullopt;
    // The values follow the placeholders of the text. For 12 absorbed, speed "1750" and
    // temperature 45 they are 12, model, size, 1750, 45; for speed "880" the speed is written into
    // the SQL and they are 12, model, size, 45.
    QVariantList valores{*absorvida, modelo, tamanho};
    // DISTINCT because one power can stand in several rows that differ in motor code, temperature
    // or STD_EXPL. The list offers the power once, and motorEscolhido settles which motor it
    // means.
    QString sql = QStringLiteral("SELECT DISTINCT POTENCIA_NOMINAL FROM BOMBA_MOTORSUB WHERE POTENCIA_NOMINAL >= ? AND MODELO = ? "
                                 "AND TAMANHO = ? AND ");
    sql += condicaoRotacao(rotacao, *rpm, valores);
    sql += QStringLiteral(" AND TEMPERATURA >= ? ORDER BY POTENCIA_NOMINAL");
    valores << *temp;
    return db::doCatalogo(sql, valores);
}

db::Leitura leituraMotorDoCodigo(const QString& codigo, const QString& tensao)
{
    // The values go in the order of the SQL, voltage first, which is the reverse of the
    // parameters. motorDoCodigo and the joint read of carregaLinha both use this function, so they
    // ask for the same text and values and the second finds what the first read.
    return db::doCatalogo(QStringLiteral("SELECT * FROM MOTOR_SUBMERSIVEL WHERE TENSAO_OPERACAO = ? AND CODIGO_MOTOR = ?"),
                          {tensao, codigo});
}

db::Leitura leituraOutros(const QSqlDatabase& db)
{
    // Drawings and the tests rows are left out because montaLinhas makes those from the choices
    // testes and desenhos. The tests pattern is 'PCQ ' plus exactly two characters: 'PCQ 01' is
    // dropped, while a name such as 'PCQ 100', with seven characters, stays in the list.
    return db::doCatalogo(QStringLiteral("SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIOS_POSSIVEIS_BOMBA WHERE TIPO_DATASHEET = 'B' "
                                         "AND ACESSORIO_PARA_BOMBA <> 'DESENHO' AND NOT (SUBSTR(ACESSORIO_PARA_BOMBA, 1, 4) = 'PCQ ' "
                                         "AND LENGTH(ACESSORIO_PARA_BOMBA) = 6) ORDER BY ") +
                          db::ordemBytes(db, QStringLiteral("ACESSORIO_PARA_BOMBA")));
}

} // namespace

QStringList potenciasMotor(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& rotacao,
                           const QString& temperatura, const QString& potenciaAbsorvida)
{
    // Going through leituraPotencias keeps the query identical to the one carregaLinha reads
    // ahead, so a list already fetched costs no second trip.
    const std::optional<db::Leitura> leitura = leituraPotencias(modelo, tamanho, rotacao, temperatura, potenciaAbsorvida);
    if (!leitura)
        return {};
    // The catalogue's, read once for the session for these values.
    QStringList l;
    for (const QSqlRecord& r : db::leCatalogo(db, leitura->sql, leitura->valores)) {
        const std::optional<double> v =
            db::finiteNumber(r.value(0), QStringLiteral("BOMBA_MOTORSUB"), QStringLiteral("POTENCIA_NOMINAL"), modelo + QLatin1Char('/') + tamanho);
        // A row without a usable power is skipped, so the list can be shorter than the rows read.
        if (v)
            l << numero::mostra(*v);
    }
    return l;
}

Motor motorEscolhido(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& potencia,
                     const QString& rotacao, const QString& temperatura, Seguranca seguranca, const QString& tensao)
{
    const std::optional<double> pot = numeroDigitado(potencia);
    const std::optional<double> rpm = numeroDigitado(rotacao);
    // Speed, power and voltage are required; the temperature may be blank. An empty Motor stands
    // for "none" on every way out of this function.
    if (!pot || !rpm || tensao.trimmed().isEmpty())
        return {};
    QVariantList valores{*pot, modelo, tamanho};
    QString sql = QStringLiteral("SELECT CODIGO_MOTOR FROM BOMBA_MOTORSUB WHERE POTENCIA_NOMINAL = ? AND MODELO = ? AND TAMANHO = ? AND ");
    sql += condicaoRotacao(rotacao, *rpm, valores);
    // A blank temperature drops the condition, so motors of any rating qualify. A text that is not
    // a number ends the search instead of being taken as blank.
    if (!temperatura.trimmed().isEmpty()) {
        const std::optional<double> temp = numeroDigitado(temperatura);
        if (!temp)
            return {};
        sql += QStringLiteral(" AND TEMPERATURA >= ?");
        valores << *temp;
    }
    sql += QStringLiteral(" AND STD_EXPL = ? ORDER BY ");
    valores << (seguranca == Seguranca::Explosao ? QStringLiteral("E") : QStringLiteral("S"));
    // Only the first code is used, so this order makes the choice. Model, size, power and STD_EXPL
    // are fixed by the WHERE, which leaves speed, then temperature, then code to decide. For speed
    // "880" and temperature 40, rows A (875, 60), B (875, 40) and C (880, 40) give B: the lower
    // speed first, then the lowest rating that is still enough.
    sql += db::ordemBytes(db, QStringLiteral("MODELO, TAMANHO")) + QStringLiteral(", ROTACAO, POTENCIA_NOMINAL, ") +
           db::ordemBytes(db, QStringLiteral("STD_EXPL")) + QStringLiteral(", TEMPERATURA, ") +
           db::ordemBytes(db, QStringLiteral("CODIGO_MOTOR"));
    const QString codigo = db::scalar(db, sql, valores).toString();
    if (codigo.isEmpty())
        return {};
    // The code was found without looking at the voltage. If MOTOR_SUBMERSIVEL has no row for it at
    // this voltage, the result is still an empty Motor.
    return motorDoCodigo(db, codigo, tensao);
}

Motor motorDoCodigo(const QSqlDatabase& db, const QString& codigo, const QString& tensao)
{
    const db::Leitura leitura = leituraMotorDoCodigo(codigo, tensao);
    const auto m = db::primeiraDoCatalogo(db, leitura.sql, leitura.valores);
    // An empty Motor tells callers that the catalogue lacks this code at this voltage.
    // carregaLinha expects that case and puts the stored code back itself.
    if (!m || db::text(m, QStringLiteral("CODIGO_MOTOR")).isEmpty())
        return {};
    Motor r;
    r.codigo = db::text(m, QStringLiteral("CODIGO_MOTOR"));
    r.enrolamento = db::text(m, QStringLiteral("ENROLAMENTO"));
    r.classeIsolacao = db::text(m, QStringLiteral("CLASSE_ISOLACAO"));
    r.classeProtecao = db::text(m, QStringLiteral("CLASSE_PROTECAO"));
    r.tipoPartida = db::text(m, QStringLiteral("TIPO_PARTIDA"));
    r.correnteNominal = db::text(m, QStringLiteral("CORRENTE_NOMINAL_100"));
    r.tipoCaboForca = db::text(m, QStringLiteral("TIPO_CABO_FORCA"));
    r.tipoCaboControle = db::text(m, QStringLiteral("TIPO_CABO_CONTROLE"));
    return r;
}

QString codigoBomba(const QSqlDatabase& db, const Linha& l, const QString& frequencia, const QString& tensao,
                    const QString& potencia, const QString& rotacao)
{
    const std::optional<double> pot = numeroDigitado(potencia);
    const std::optional<double> rpm = numeroDigitado(rotacao);
    if (!pot || !rpm)
        return {};
    // The speed must match exactly here, without the 875 and 700 that condicaoRotacao also
    // accepts, and the phases come from the voltage through fases. If several codes fit, the first
    // in the order below is used.
    return db::scalar(db,
                      QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ? "
                                     "AND ROSCADA_FLANGEADA = 'F' AND FASES_MOTOR = ? AND FREQUENCIA_MOTOR = ? AND POTENCIA_MOTOR = ? "
                                     "AND ROTACAO_MOTOR = ? ORDER BY ") +
                          db::ordemBytes(db, QStringLiteral("COD_SYMIX_BOMBA")),
                      {l.modelo, l.tamanho, l.combMatl, fases(tensao), frequencia.trimmed(), *pot, *rpm})
        .toString();
}

QString codigoPintura(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, int temperatura)
{
    const auto c = db::primeiraDoCatalogo(
        db, QStringLiteral("SELECT COD_SYMIX_PNT2, COD_SYMIX_PNT3 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {modelo, tamanho});
    if (!c)
        return {};
    // 60 itself still takes COD_SYMIX_PNT2; COD_SYMIX_PNT3 starts at 61, because the temperature
    // arrives as a whole number cut at load. A line at 60.9 therefore counts as 60.
    return db::text(c, temperatura > 60 ? QStringLiteral("COD_SYMIX_PNT3") : QStringLiteral("COD_SYMIX_PNT2"));
}

QStringList outrosAcessorios(const QSqlDatabase& db)
{
    // Read once for the session.
    QStringList l;
    for (const QSqlRecord& r : db::leCatalogo(db, leituraOutros(db).sql))
        l << r.value(0).toString();
    return l;
}

std::optional<QString> quantidadePorComprimento(const QString& comprimento, const QString& qtdBombas)
{
    // The pumps as the line stores them; the length as typed, in the interface language.
    QString q = qtdBombas.trimmed();
    q.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Decimal> qtd = Decimal::deTexto(q);
    // nullopt means that one of the two texts is not a number. It differs from a blank length,
    // which has a valid answer below.
    if (!qtd)
        return std::nullopt;
    // A blank length counts one unit per pump, so 3 pumps give "3", while a length of 10 for the
    // same pumps gives "30". montaLinhas marks the blank case on the row so that the missing
    // length is noticed.
    if (comprimento.trimmed().isEmpty())
        return qtd->textoCurto();
    const std::optional<Decimal> c = decimalDigitado(comprimento);
    if (!c)
        return std::nullopt;
    return (*c * *qtd).textoCurto();
}

void aplica(const QSqlDatabase& db, Estado& e, Mudanca m)
{
    Pagina1& p = e.p1;
    switch (m) {
    // This one reads the database and can replace the motor, the cable gauge and the starter
    // current together. The kit rule below works on the page alone.
    case Mudanca::Motor: tipoMotor(db, e); break;
    case Mudanca::Kit: regraKit(p); break;
    // A supply turned over enables or disables its fields (habilitacao) and keeps what was typed.
    case Mudanca::Cabo:
    case Mudanca::Corrente:
    case Mudanca::Mangueira:
    case Mudanca::ChavePartida:
    case Mudanca::ChaveBoia:
    case Mudanca::SensorUmidade:
    case Mudanca::SensorTermico:
    case Mudanca::SensorNivel: break;
    }
}

Habilitacao habilitacao(const Estado& e)
{
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    Habilitacao h;
    // A field is enabled exactly when its supply is included. numeros and montaLinhas apply the
    // same test, so a value left in a disabled field is neither checked nor saved.
    h.tipoKit = p.kit == Fornec::Incluso;
    h.cabo = p.cabo == Fornec::Incluso;
    h.corrente = p.corrente == Fornec::Incluso;
    h.mangueira = p.mangueira == Fornec::Incluso;
    h.chavePartida = q.chavePartida == Fornec::Incluso;
    h.chaveBoia = q.chaveBoia == Fornec::Incluso;
    h.sensorUmidade = q.sensorUmidade == Fornec::Incluso;
    h.sensorTermico = q.sensorTermico == Fornec::Incluso;
    h.sensorNivel = q.sensorNivel == Fornec::Incluso;
    // This one follows the choice of tests, not a supply.
    h.pcq = q.testes;
    return h;
}

Travas travas(const QString& numero)
{
    Travas t;
    // Both locks come from the one test on the proposal number, so they are set or cleared
    // together.
    t.testesDesenhos = t.ocultaPrecoExcluirSair = modoProjetista(numero);
    return t;
}

// ---------------------------------------------------------------------------------------------
// The load

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    Carga c;
    Estado& e = c.estado;
    // Done before anything is read, so that each early return below leaves a reset state that
    // cannot be saved, with only the line's key and what was read so far in it.
    zeraCampos(e);
    Linha& l = e.linha;
    Pagina1& p = e.p1;
    Pagina2& q = e.p2;
    l.chave = {numero, versao, linha, {}};
    // The line's own rows, its family row, what the page read of them and the catalogue's list of
    // other accessories: one round trip.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, kFamilia), {leituraOutros(db)});
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    // Kept for the save, which sets it beside what it reads under lock when it works out the
    // line's price.
    e.lido = lida.lido;

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    const QString nome = nomeLinha(l.chave);
    auto numeroLinha = [&](const char* col) {
        return textoNumero(lp.value(QLatin1String(col)), QStringLiteral("LINHA_PROPOSTA"), QLatin1String(col), nome);
    };
    // The three cases that end the load come before the line's values and the catalogue are read.
    // Each returns its own result with a notice for the user.
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    if (db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed() != kFamilia) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("TipoDataSheet não é Submersível.");
        return c;
    }
    if (linhaDePacote(kFamilia, db::text(lp, QStringLiteral("MODELO")))) {
        // Unlike the two cases above, this line does belong to the family, so its key says so even
        // though the page does not load it.
        l.chave.tipoDatasheet = kFamilia;
        c.resultado = ResultadoCarga::Pacote;
        c.aviso = avisoPacote(linha);
        return c;
    }
    l.chave.tipoDatasheet = kFamilia;
    l.tag = db::text(lp, QStringLiteral("TAG"));
    l.qtdBombas = numeroLinha("QTD_BOMBAS");
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    l.roscadaFlangeada = db::text(lp, QStringLiteral("ROSCADA_FLANGEADA"));
    p.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    p.temperatura = numeroLinha("TEMPERATURA_OPERACAO");
    // Cut toward zero, not rounded: 45.9 gives 45, and a line without a temperature gives 0.
    // codigoPintura compares this whole number with its limit, while the motor look-ups use the
    // full text of the page.
    l.temperatura = static_cast<int>(std::trunc(numeroDigitado(p.temperatura).value_or(0)));
    p.rotacao = numeroLinha("ROTACAO_NOMINAL");
    // The absorbed power shown as the line keeps it (in its proposal's unit); the motors offered for
    // it, and the recommended motor the page starts from, in the catalogue's unit the list shows.
    l.potencias = motor::potenciasDaProposta(db, lida.proposta);
    p.potenciaAbsorvida = numeroLinha("POTENCIA_ABSORVIDA_NOMINAL");
    // The line's own "B" rows by key word.
    const LinhasGravadas linhas(lida.acessorios, kFamilia);
    auto linhaDe = [&](const char* chave) { return linhas.linha(chave); };
    // A missing row reads as empty fields.
    auto ca = [&](const char* chave, int n) {
        // The number names the column, so 4 reads CA4. What each position means depends on the key
        // word and is fixed by the assignments in montaLinhas.
        const auto r = linhaDe(chave);
        return r ? db::text(*r, QStringLiteral("CA%1").arg(n)) : QString();
    };
    // The voltage the line keeps: its family row's, else its "MOTOR" row's.
    const QString tensaoFamilia = lida.familia ? db::text(*lida.familia, QStringLiteral("TENSAO_OPERACAO")) : QString();
    // Settled before the catalogue reads because the motor's row is searched by code and voltage
    // together.
    const QString tensaoGuardada = tensaoFamilia.isEmpty() ? ca("MOTOR", 4) : tensaoFamilia;
    // The code of the motor the "MOTOR" row names.
    const QString codigoGuardado = ca("MOTOR", 6);

    // The size's motors are kept by the catalogue speed of its curves, the one the line's speed
    // belongs to (1720 rpm at 60 Hz: 1750 rpm).
    {
        // The catalogue's reads the line's values give, together (kept for the session): the
        // catalogue speed, and the motor the "MOTOR" row names at the voltage the line keeps.
        QList<db::Leitura> leituras;
        // The results of this joint read are not used here: rotacaoCatalogoDaLinha and
        // motorDoCodigo ask for them again further down and find them kept. That saves trips only
        // while the values are the same in both places.
        if (const std::optional<db::Leitura> r = motor::leituraRotacaoCatalogoDaLinha(l.modelo, p.rotacao, p.frequencia))
            leituras << *r;
        if (!codigoGuardado.isEmpty())
            leituras << leituraMotorDoCodigo(codigoGuardado, tensaoGuardada);
        db::leJuntos(db, leituras);
    }
    l.rotacaoCatalogo = motor::rotacaoCatalogoDaLinha(db, l.modelo, p.rotacao, p.frequencia);
    // Zero or less means no catalogue speed was found. The text is then empty, leituraPotencias
    // makes no query, and both power lists come out empty instead of being searched at speed 0.
    const QString rotacaoCatalogo = l.rotacaoCatalogo > 0 ? QString::number(l.rotacaoCatalogo) : QString();
    const QString potenciaMinima = l.potencias.noCatalogoTexto(p.potenciaAbsorvida);
    {
        // Both lists of the size's powers in one round trip (kept for the session).
        QList<db::Leitura> potencias;
        // The first pair sets both limits so low that they hold back no ordinary motor, and shows
        // whether the size has motors at this speed at all. The second pair asks for those that
        // suit this line's temperature and absorbed power.
        for (const auto& [temperatura, desde] : {std::pair{QStringLiteral("-1000"), QStringLiteral("0")}, std::pair{p.temperatura, potenciaMinima}})
            if (const std::optional<db::Leitura> r = leituraPotencias(l.modelo, l.tamanho, rotacaoCatalogo, temperatura, desde))
                potencias << *r;
        db::leJuntos(db, potencias);
    }
    // Kept apart from the list below so that motivoSemPotencias can tell a speed without motors
    // from a temperature or power that rules them all out. The arguments repeat the first pair
    // read above.
    l.motoresNaRotacao =
        !potenciasMotor(db, l.modelo, l.tamanho, rotacaoCatalogo, QStringLiteral("-1000"), QStringLiteral("0")).isEmpty();
    p.potencias = potenciasMotor(db, l.modelo, l.tamanho, rotacaoCatalogo, p.temperatura, potenciaMinima);
    p.potencia = l.potencias.noCatalogoTexto(numeroLinha("MOTOR_RECOMENDADO"));
    // Taken from the line's nominal speed, before the "MOTOR" row may replace p.rotacao further
    // down. The save writes the page's value to NUM_POLOS.
    p.numPolos = numPolos(p.rotacao, p.frequencia);

    // The family row: the voltage and the choices kept there.
    const std::optional<QSqlRecord>& sub = lida.familia;
    // Without a family row the load still fills the pages from the other rows, but the state
    // cannot be saved.
    e.linhaCarregada = sub.has_value();

    p.tensao = tensaoGuardada;
    // The speed saved with the motor replaces the nominal one on the page; a blank CA5 leaves the
    // nominal speed. The power lists above were already read at the catalogue speed, so they do
    // not change with it.
    if (!ca("MOTOR", 5).isEmpty())
        p.rotacao = escopo::numeroMostrado(ca("MOTOR", 5));
    p.seguranca = mesmoCodigo(ca("MOTOR", 7), QStringLiteral("E")) ? Seguranca::Explosao : Seguranca::Standard;
    // A motor the "MOTOR" row names is the line's motor, with its own power: power, code, current
    // and classes are those of one motor, also when the line's recommended motor was changed since
    // or the catalogue no longer lists that motor for the pump. A row naming none takes the
    // catalogue's motor of the line's power.
    if (!codigoGuardado.isEmpty()) {
        // A blank CA3 leaves the line's recommended power in place.
        if (!ca("MOTOR", 3).isEmpty())
            p.potencia = escopo::numeroMostrado(ca("MOTOR", 3));
        // The catalogue supplies only what the row does not hold: nominal current and cable types.
        // Code, starting method, winding and classes are then taken from the row, even when blank.
        // If the catalogue has no such motor at this voltage, current and cable types stay empty
        // and the rest is still shown.
        Motor m = motorDoCodigo(db, codigoGuardado, p.tensao);
        m.codigo = codigoGuardado;
        m.tipoPartida = ca("MOTOR", 1);
        m.enrolamento = ca("MOTOR", 2);
        m.classeProtecao = ca("MOTOR", 8);
        m.classeIsolacao = ca("MOTOR", 9);
        poeMotor(e, m);
    } else {
        // Needs the voltage, power and protection choice set above; with an earlier call it would
        // search with the values of the reset.
        tipoMotor(db, e);
    }

    p.kit = fornecDe(ca("KIT", 1));
    regraKit(p);
    // Only FIXA means the fixed installation; any other text, a blank one included, reads as the
    // mobile one. With the kit left out, regraKit has already set none.
    if (p.kit == Fornec::Incluso)
        p.tipoKit = mesmoCodigo(ca("KIT", 2), QStringLiteral("FIXA")) ? TipoKit::Fixa : TipoKit::Movel;

    p.cabo = fornecDe(ca("CABO", 1));
    p.caboComprimento = escopo::numeroMostrado(ca("CABO", 2));
    // Has to follow the choice of the motor: a gauge stored with the cable wins, and a blank one
    // falls back to the motor's.
    p.caboBitola = ca("CABO", 3).isEmpty() ? p.motor.tipoCaboForca : ca("CABO", 3);
    p.caboCodigo = ca("CABO", 4);
    // The control cable has no field of its own on the page. It lives in the motor, is saved in
    // CA5 of this row, and from there replaces the catalogue's value.
    if (linhaDe("CABO") && !ca("CABO", 5).isEmpty())
        p.motor.tipoCaboControle = ca("CABO", 5);

    p.corrente = fornecDe(ca("CORRENTE", 1));
    p.correnteComprimento = escopo::numeroMostrado(ca("CORRENTE", 2));
    p.correnteMaterial = ca("CORRENTE", 3);
    p.correnteCodigo = ca("CORRENTE", 4);

    p.mangueira = fornecDe(ca("MANGUEIRA", 1));
    p.mangueiraComprimento = escopo::numeroMostrado(ca("MANGUEIRA", 2));
    p.mangueiraDiametro = escopo::numeroMostrado(ca("MANGUEIRA", 3));
    p.mangueiraMaterial = ca("MANGUEIRA", 4);
    p.mangueiraCodigo = ca("MANGUEIRA", 5);

    q.supervisao = mesmoCodigo(ca("SUPMONTAGEM", 1), kIncluso);

    q.chavePartida = fornecDe(ca("CHAVE DE PARTIDA", 1));
    q.chavePartidaMarca = ca("CHAVE DE PARTIDA", 2);
    q.chavePartidaPotencia = escopo::numeroMostrado(ca("CHAVE DE PARTIDA", 3));
    q.chavePartidaTensao = ca("CHAVE DE PARTIDA", 4);
    q.chavePartidaCorrente = escopo::numeroMostrado(ca("CHAVE DE PARTIDA", 5));
    // A copy of the text as loaded. numeros compares the field with it and checks the number only
    // if the user changed it, so an old text that is not a number does not block a save that
    // leaves it alone.
    q.chavePartidaCorrenteGuardada = q.chavePartidaCorrente;
    q.chavePartidaCodigo = ca("CHAVE DE PARTIDA", 6);

    q.chaveBoia = fornecDe(ca("CHAVE BOIA", 1));
    q.chaveBoiaMarca = ca("CHAVE BOIA", 2);
    q.chaveBoiaTensao = escopo::numeroMostrado(ca("CHAVE BOIA", 3));
    q.chaveBoiaTensaoGuardada = q.chaveBoiaTensao;
    q.chaveBoiaTemperatura = escopo::numeroMostrado(ca("CHAVE BOIA", 4));
    q.chaveBoiaCorrente = escopo::numeroMostrado(ca("CHAVE BOIA", 5));
    q.chaveBoiaCorrenteGuardada = q.chaveBoiaCorrente;
    q.chaveBoiaCodigo = ca("CHAVE BOIA", 6);

    q.sensorNivel = fornecDe(ca("SENSOR NIVEL OLEO", 1));
    q.sensorNivelCodigo = ca("SENSOR NIVEL OLEO", 2);
    q.sensorUmidade = fornecDe(ca("SENSOR DE UMIDADE", 1));
    q.sensorUmidadeCodigo = ca("SENSOR DE UMIDADE", 2);
    q.sensorTermico = fornecDe(ca("SENSOR TERMICO", 1));
    q.sensorTermicoCodigo = ca("SENSOR TERMICO", 2);

    const char* const outros[] = {"OUTROS1", "OUTROS2"};
    // These rows keep their text in DESCRICAO and CODIGO_SYMIX, not in the CA columns. The row's
    // name decides the slot, so a line with only OUTROS2 fills the second one.
    for (size_t i = 0; i < 2; ++i)
        if (const auto r = linhaDe(outros[i]))
            q.outros[i] = {db::text(*r, QStringLiteral("DESCRICAO")), db::text(*r, QStringLiteral("CODIGO_SYMIX"))};

    // Without the family row the values of the reset stay: standard paint, no drawings and no
    // tests. "C" means chosen for the last two, as the save writes it.
    if (sub) {
        q.pintura = mesmoCodigo(db::text(*sub, QStringLiteral("PINTURA_SUBVEL")), QStringLiteral("E")) ? Pintura::Especial : Pintura::Padrao;
        q.desenhos = mesmoCodigo(db::text(*sub, QStringLiteral("DESENHO_SUBVEL")), QStringLiteral("C"));
        q.testes = mesmoCodigo(db::text(*sub, QStringLiteral("PCQ_SUBVEL")), QStringLiteral("C"));
    }
    q.outrosOferecidos = outrosAcessorios(db);
    return c;
}

void gravaNaSessao(const Estado& e, Sessao& s)
{
    const Linha& l = e.linha;
    s.Num_Proposta_Atual = l.chave.numero;
    s.Versao_Proposta_Atual = l.chave.versao;
    // A line number that is zero or negative is stored as an empty text, not as "0".
    s.Linha_Proposta_Atual = l.chave.linha > 0 ? QString::number(l.chave.linha) : QString();
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Tag_Atual = l.tag;
    s.Tipo_Datasheet_Atual = kFamilia;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Temperatura_Atual = QString::number(l.temperatura);
    s.Comb_Matl_Atual = l.combMatl;
    s.Roscada_Flangeada_Atual = l.roscadaFlangeada;
    s.Frequencia_Atual = e.p1.frequencia;
    // An empty currency leaves the one already in the session.
    if (!l.moeda.isEmpty())
        s.Moeda_Proposta = l.moeda;
}

// ---------------------------------------------------------------------------------------------
// Save

namespace {

bool mesmoTexto(const QString& a, const QString& b)
{
    // Spaces at the ends do not count as a change, so they do not bring the number check on.
    return a.trimmed() == b.trimmed();
}

} // namespace

std::vector<CampoNumero> numeros(const Estado& e)
{
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const numero::Campo decimal = numero::Campo::decimal();
    // The lengths count their rows (a length times the pumps, whole metres on the price sheet).
    const numero::Campo metros = numero::Campo::inteiro().entre(0, 1e9);
    // A supply left out is not written: what its fields keep is not read.
    const bool cabo = p.cabo == Fornec::Incluso, corrente = p.corrente == Fornec::Incluso,
               mangueira = p.mangueira == Fornec::Incluso, partida = q.chavePartida == Fornec::Incluso,
               boia = q.chaveBoia == Fornec::Incluso;
    // The entries point into the given Estado and do not copy its texts, so the list must not
    // outlive it. The last value, where there is one, says whether the field is checked; the
    // motor's power has none, because the motor row is written for every line.
    return {
        {&p.potencia, "cbMotor_Recomendado", "Potência", decimal},
        {&p.caboComprimento, "eCabo_Qtd", "Comprimento (Cabo elétrico)", metros, cabo},
        {&p.correnteComprimento, "eCorr_Qtd", "Comprimento (Corrente de içamento)", metros, corrente},
        {&p.mangueiraComprimento, "eMang_Qtd", "Comprimento (Mangueira)", metros, mangueira},
        {&p.mangueiraDiametro, "eMang_Bit", "Diâmetro (Mangueira)", decimal, mangueira},
        {&q.chavePartidaPotencia, "eChavep_Pot", "Potência (Chave de partida)", decimal, partida},
        // A text the row held, left as it was, is kept whole: only what is typed is read.
        {&q.chavePartidaCorrente, "eChavep_Amp", "Corrente (Chave de partida)", decimal,
         partida && !mesmoTexto(q.chavePartidaCorrente, q.chavePartidaCorrenteGuardada)},
        {&q.chaveBoiaTensao, "eChaveb_Vol", "Tensão (Chave bóia)", decimal,
         boia && !mesmoTexto(q.chaveBoiaTensao, q.chaveBoiaTensaoGuardada)},
        {&q.chaveBoiaCorrente, "eChaveb_Amp", "Corrente (Chave bóia)", decimal,
         boia && !mesmoTexto(q.chaveBoiaCorrente, q.chaveBoiaCorrenteGuardada)},
        {&q.chaveBoiaTemperatura, "eChaveb_Tem", "Temperatura (Chave bóia)", numero::Campo::comSinal(), boia},
    };
}

void verificaEntradas(const Estado& e)
{
    // Runs before the save opens its locked read, so a mistyped field costs no lock. The voltage
    // is tested apart because it is a text with a length limit: 10 characters pass and 11 are
    // refused.
    exigeNumeros(numeros(e));
    if (e.p1.tensao.size() > kLarguraTensao)
        throw EntradaInvalida(QStringLiteral("Tensão de operação"),
                              Mensagem("A Tensão de operação tem no máximo 10 caracteres: nada foi gravado."));
}

namespace {

// The installation of a kit, as the KIT row and the line store it.
QString instalacaoDoKit(TipoKit t)
{
    // Whatever is not fixed becomes MÓVEL, the value for no installation included, so a caller has
    // to rule that one out first. Reading back does not depend on the accent, as carregaLinha
    // compares only with FIXA.
    return t == TipoKit::Fixa ? QStringLiteral("FIXA") : QStringLiteral("MÓVEL");
}

// The rows in the order they are to be written, and the tests and drawings items that had no
// price, which the save reports in its result.
struct Linhas {
    std::vector<Reg_Aces> regs;
    QStringList semPreco;
};

Linhas montaLinhas(const QSqlDatabase& db, const Estado& e)
{
    const Linha& l = e.linha;
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const QString Q = l.qtdBombas;
    Linhas out;
    // Each row starts with one unit per pump. The supplies sold by length change that through
    // porComprimento.
    auto novo = [&](const char* chave, const char* descricao) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        r.DESCRICAO = QString::fromUtf8(descricao);
        r.QUANTIDADE = Q;
        return r;
    };
    // Every row's price with the others' in one read of the catalogue (Busca_Precos), once they are
    // all made.
    auto preco = [&](Reg_Aces& r, const QString& codigo) {
        r.CODIGO_SYMIX = codigo;
        r.precoAdiado = true;
    };
    // An item of the maker's the page chose from the catalogue.
    auto catalogo = [&](Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {}) {
        precoAdiadoDoCatalogo(r, codigo, semCodigo);
    };
    auto porComprimento = [&](Reg_Aces& r, const QString& comprimento, const char* campo) {
        const std::optional<QString> qtd = quantidadePorComprimento(comprimento, Q);
        // verificaEntradas has already refused such a text on a save, but linhasAcessorio comes
        // here without it, so the check is needed for that path too.
        if (!qtd)
            throw EntradaInvalida(QString::fromUtf8(campo), Mensagem("O valor \"%1\" do campo %2 não é um número: nada foi gravado.")
                                                                .arg(comprimento)
                                                                .termo(QString::fromUtf8(campo)));
        // The quantity is the length times the pumps: 15 for 2 pumps gives 30. The length as typed
        // stays in CA2, which is what a load puts back on the page.
        r.QUANTIDADE = *qtd;
        r.origemQuantidade = OrigemQuantidade::Medida;
        if (comprimento.trimmed().isEmpty())
            r.falta = Mensagem("falta o comprimento: contada uma unidade por bomba");
    };
    {
        Reg_Aces r = novo("BOMBA", "BOMBA + MOTOR");
        // The pump with its motor, by the line's frequency and the motor chosen.
        QStringList motor;
        // This list only words the message for a pump the catalogue lacks. Blank parts are left
        // out, so a motor without power reads "1750 rpm, 380T" and not with a gap at the start.
        if (!p.potencia.trimmed().isEmpty())
            motor << p.potencia.trimmed() + QLatin1Char(' ') + propostas::kUnidadePotenciaCatalogo;
        if (!p.rotacao.trimmed().isEmpty())
            motor << p.rotacao.trimmed() + QStringLiteral(" rpm");
        if (!p.tensao.trimmed().isEmpty())
            motor << p.tensao.trimmed();
        // A pump without a code does not stop the save: the row is still added, with the message
        // as its reason.
        catalogo(r, codigoBomba(db, l, p.frequencia, p.tensao, p.potencia, p.rotacao),
                 Mensagem("o catálogo não tem a bomba %1 %2 a %3 Hz com o motor escolhido (%4)")
                     .arg(l.modelo)
                     .arg(l.tamanho)
                     .arg(p.frequencia.trimmed())
                     .arg(motor.join(QStringLiteral(", "))));
        out.regs.push_back(r);
    }
    {
        Reg_Aces r = novo("MOTOR", "MOTOR");
        // Without a code because the motor is priced with the pump in the row above. This row
        // exists to keep the motor's choices for the next load, and it is written even when no
        // motor was found.
        preco(r, QString());
        r.CA1 = p.motor.tipoPartida;
        r.CA2 = p.motor.enrolamento;
        r.CA3 = numeroGuardado(p.potencia);
        r.CA4 = p.tensao;
        r.CA5 = numeroGuardado(p.rotacao);
        r.CA6 = p.motor.codigo;
        r.CA7 = p.seguranca == Seguranca::Explosao ? QStringLiteral("E") : QStringLiteral("S");
        r.CA8 = p.motor.classeProtecao;
        r.CA9 = p.motor.classeIsolacao;
        out.regs.push_back(r);
    }
    if (p.kit == Fornec::Incluso) {
        Reg_Aces r = novo("KIT", "KIT");
        r.CA1 = kIncluso;
        r.CA2 = instalacaoDoKit(p.tipoKit);
        out.regs.push_back(r);
        // The fixed installation adds two rows and the mobile one a single row. carregaLinha does
        // not read them: it takes the installation from CA2 of the KIT row, and they are made anew
        // at each save.
        if (p.tipoKit == TipoKit::Fixa) {
            out.regs.push_back(novo("CURVA DE SAIDA", "CURVA DE SAÍDA"));
            out.regs.push_back(novo("CABOS GUIA", "CABOS GUIA"));
        } else if (p.tipoKit == TipoKit::Movel) {
            out.regs.push_back(novo("PE DE APOIO", "PÉ DE APOIO"));
        }
    }
    if (p.cabo == Fornec::Incluso) {
        Reg_Aces r = novo("CABO", "CABO ELÉTRICO");
        porComprimento(r, p.caboComprimento, "Comprimento (Cabo elétrico)");
        r.CA1 = kIncluso;
        r.CA2 = numeroGuardado(p.caboComprimento);
        r.CA3 = p.caboBitola;
        r.CA4 = p.caboCodigo;
        // This is the only row that stores the control cable type, so leaving the cable out also
        // drops a stored one; the next load takes it from the catalogue's motor again.
        r.CA5 = p.motor.tipoCaboControle;
        out.regs.push_back(r);
    }
    if (p.corrente == Fornec::Incluso) {
        Reg_Aces r = novo("CORRENTE", "CORRENTE");
        porComprimento(r, p.correnteComprimento, "Comprimento (Corrente de içamento)");
        // The chain has a fixed unit price, written as text with a dot. Its own code goes to CA4
        // for the page and is not used as a catalogue code.
        r.VALOR_UNITARIO = QStringLiteral("2.50");
        r.CA1 = kIncluso;
        r.CA2 = numeroGuardado(p.correnteComprimento);
        r.CA3 = p.correnteMaterial;
        r.CA4 = p.correnteCodigo;
        out.regs.push_back(r);
    }
    if (p.mangueira == Fornec::Incluso) {
        Reg_Aces r = novo("MANGUEIRA", "MANGUEIRA");
        porComprimento(r, p.mangueiraComprimento, "Comprimento (Mangueira)");
        r.CA1 = kIncluso;
        r.CA2 = numeroGuardado(p.mangueiraComprimento);
        r.CA3 = numeroGuardado(p.mangueiraDiametro);
        r.CA4 = p.mangueiraMaterial;
        r.CA5 = p.mangueiraCodigo;
        out.regs.push_back(r);
    }
    if (q.chavePartida == Fornec::Incluso) {
        Reg_Aces r = novo("CHAVE DE PARTIDA", "CHAVE DE PARTIDA");
        r.CA1 = kIncluso;
        r.CA2 = q.chavePartidaMarca;
        r.CA3 = numeroGuardado(q.chavePartidaPotencia);
        r.CA4 = q.chavePartidaTensao;
        r.CA5 = numeroGuardado(q.chavePartidaCorrente);
        r.CA6 = q.chavePartidaCodigo;
        out.regs.push_back(r);
    }
    if (q.chaveBoia == Fornec::Incluso) {
        Reg_Aces r = novo("CHAVE BOIA", "CHAVE BOIA");
        r.CA1 = kIncluso;
        r.CA2 = q.chaveBoiaMarca;
        r.CA3 = numeroGuardado(q.chaveBoiaTensao);
        r.CA4 = numeroGuardado(q.chaveBoiaTemperatura);
        r.CA5 = numeroGuardado(q.chaveBoiaCorrente);
        r.CA6 = q.chaveBoiaCodigo;
        out.regs.push_back(r);
    }
    auto sensor = [&](const char* chave, const char* descricao, Fornec f, const QString& codigo) {
        // A sensor left out makes no row, even if its code is still filled in on the page.
        if (f != Fornec::Incluso)
            return;
        Reg_Aces r = novo(chave, descricao);
        r.CA1 = kIncluso;
        r.CA2 = codigo;
        out.regs.push_back(r);
    };
    sensor("SENSOR NIVEL OLEO", "SENSOR DE NÍVEL DE ÓLEO", q.sensorNivel, q.sensorNivelCodigo);
    sensor("SENSOR DE UMIDADE", "SENSOR DE UMIDADE", q.sensorUmidade, q.sensorUmidadeCodigo);
    sensor("SENSOR TERMICO", "SENSOR TÉRMICO", q.sensorTermico, q.sensorTermicoCodigo);
    if (q.supervisao) {
        Reg_Aces r = novo("SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM/HORA");
        r.CA1 = kIncluso;
        out.regs.push_back(r);
    }
    const char* const outros[] = {"OUTROS1", "OUTROS2"};
    for (size_t i = 0; i < 2; ++i) {
        const Outro& o = q.outros[i];
        // The description decides whether the row exists: a code without one is not saved. The
        // other slot keeps its own key, so clearing the first does not move the second up to
        // OUTROS1.
        if (o.descricao.trimmed().isEmpty())
            continue;
        Reg_Aces r = novo(outros[i], "");
        r.DESCRICAO = o.descricao;
        r.CODIGO_SYMIX = o.codigo;
        out.regs.push_back(r);
    }
    ChaveLinha chave = l.chave;
    chave.tipoDatasheet = kFamilia;
    // One call serves both rows below; the two flags tell it which of them is wanted.
    const Companheiros companheiros = precoCompanheiros(db, chave, l.moeda, l.modelo, q.testes, q.desenhos);
    if (q.testes) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Testes, Q);
        const PrecoItens& t = companheiros.testes;
        // The row carries one total for all its tests. Items without a price do not stop it: they
        // are gathered in semPreco and reported after the save.
        r.VALOR_UNITARIO = t.total.textoCurto();
        out.semPreco << t.semPreco;
        out.regs.push_back(r);
    }
    if (q.desenhos) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Desenhos, Q);
        const PrecoItens& d = companheiros.desenhos;
        r.VALOR_UNITARIO = d.total.textoCurto();
        out.semPreco << d.semPreco;
        out.regs.push_back(r);
    }
    // Standard paint makes no row; that choice is kept only in PINTURA_SUBVEL of the family row.
    if (q.pintura == Pintura::Especial) {
        Reg_Aces r = novo("PINTURA", "PINTURA ESPECIAL");
        catalogo(r, codigoPintura(db, l.modelo, l.tamanho, l.temperatura),
                 Mensagem("o catálogo não tem pintura especial para a bomba"));
        out.regs.push_back(r);
    }
    // Has to stay after the last push_back: the rows were copied into the list with their price
    // put off, and one added later would be left without this search.
    Busca_Precos(db, out.regs, l.moeda);
    return out;
}

} // namespace

std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const Estado& e)
{
    // Builds the rows without writing any. It uses the number of pumps and the currency held in
    // the state, whereas a save takes both afresh from the database.
    return montaLinhas(db, e).regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const Estado& estado)
{
    // An exception leaves before the commit, so rows, family row and price are stored together or
    // not at all. A caller that already has a transaction open uses gravaNaTransacao, which does
    // not commit.
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const Estado& estado)
{
    const ChaveLinha& chave = estado.linha.chave;
    // Stops a state that was never fully loaded, whose reset values would otherwise replace the
    // rows the line has.
    if (!estado.linhaCarregada || chave.numero.isEmpty() || chave.linha <= 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    verificaEntradas(estado);

    // The line, its row locked, with its proposal, its rows and its family row: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;

    // The line as it stands now: still a submersible line of the selection with its family row.
    Estado e = estado;
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, kFamilia, Mensagem("TipoDataSheet não é Submersível."));
    // The family row may have gone since the page was opened. The UPDATE further down would then
    // change nothing, while the accessory rows would still be replaced.
    if (lidaAgora.lido.linhas().count(QStringLiteral("SUBMERSIVEL B")) == 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    // Quantities and prices must follow the line as it is now: if the pumps went from 2 to 3 after
    // the page was opened, a cable of 10 counts 30, not 20. This is why the save works on a copy
    // of the state.
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    e.linha.chave.tipoDatasheet = kFamilia;

    const Linhas linhas = montaLinhas(db, e); // every number is checked before anything is written
    // Every "B" row goes except the tests rows ('PCQ __'), which belong to the tests programme.
    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, kFamilia);

    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    // The family row and the line's motor go with the rows, the line read again after them: one round
    // trip on the server.
    QList<QPair<db::Pedido, QString>> depois;
    {
        // The starting method is the motor's: kept as stored when no motor is found.
        QString sql = QStringLiteral("UPDATE SUBMERSIVEL SET ") + colunaDerivada(QStringLiteral("TIPO_PARTIDA")) +
                      QStringLiteral(", PCQ_SUBVEL = ?, DESENHO_SUBVEL = ?, PINTURA_SUBVEL = ?, NUM_POLOS = ?, TENSAO_OPERACAO = ?");
        // The values must keep the order of the columns in the text above, whose first column
        // comes from colunaDerivada and pairs with valorDerivado. The letters are those
        // carregaLinha reads back: "C" or "S" for tests and drawings, "E" or "P" for the paint.
        QVariantList valores{valorDerivado(p.motor.tipoPartida), q.testes ? QStringLiteral("C") : QStringLiteral("S"),
                             q.desenhos ? QStringLiteral("C") : QStringLiteral("S"),
                             q.pintura == Pintura::Especial ? QStringLiteral("E") : QStringLiteral("P"),
                             db::textNotNull(p.numPolos), db::textNotNull(p.tensao)};
        // The installation chosen with the kit is the line's, as every page prints it.
        if (p.kit == Fornec::Incluso && p.tipoKit != TipoKit::Nenhum) {
            // Column and value are added together and before the WHERE, so the placeholders still
            // match. With the kit left out, the column is not named and keeps what it has.
            sql += QStringLiteral(", CARCACA_MONTAGEM_SUBVEL = ?");
            valores << instalacaoDoKit(p.tipoKit);
        }
        sql += QStringLiteral(" WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = 'B'");
        valores << chave.numero << chave.linha << chave.versao;
        depois.append({{sql, valores}, QStringLiteral("SUBMERSIVEL")});
    }
    // The motor chosen is the line's.
    if (const std::optional<db::Pedido> m =
            escopo::motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave, numeroDigitado(p.potencia)))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    // The rows that go, the new ones and the statements in depois are handed over in this one
    // call. guardados is moved into it and must not be used afterwards.
    Trocas trocados = insereLinhas(db, linhas.regs, e.linha.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, kFamilia, true), kAcesLinha}});
    // The price is concluded only now because it works from the line as read again after the
    // writes, and from the rows that found nothing in the catalogue.
    return gravacao(static_cast<int>(linhas.regs.size()), linhas.semPreco, modoProjetista(chave.numero),
                    precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
}

TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    return escopo::exclui(db, autor, chave, lido, kFamilia);
}

} // namespace vortiga::escopo::submersivel
