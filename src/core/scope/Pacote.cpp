/*
 * Turns a packaged pump, sold together with its motor, into the accessory rows of a proposal line
 * and back again. A load reads the line's rows into an EstadoPacote; the phases and the voltage
 * are then chosen from BOMBA_SYMIX, and a save builds Reg_Aces rows from that state, prices them
 * and puts them in place of the old ones. The series taken from the model decides which rows exist
 * and which CA columns hold the phases and the voltage, so the load and linhasAcessorio must
 * change together. The save does not rely on the page for the line's model, size, frequency or
 * quantity: it reads them again with the row locked.
 */
#include "scope/Pacote.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "scope/Comum.h"
#include "scope/Conjuntos.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace vortiga::escopo::pacote {

namespace {

// The catalogue order of the pump codes of a size: the columns of the row in table order, texts
// compared by bytes on both databases.
QString ordemBombas(const QSqlDatabase& db)
{
    // The order matters beyond display: bomba takes the first row, so among pumps that share
    // phases and voltage these columns decide which code is sold. The item code comes last, to
    // break the remaining ties.
    return QStringLiteral(" ORDER BY ") + db::ordemBytes(db, QStringLiteral("COMB_MATL, ROSCADA_FLANGEADA")) +
           QStringLiteral(", ") + db::ordemNulosPrimeiro(db, QStringLiteral("POTENCIA_MOTOR, ROTACAO_MOTOR")) +
           QStringLiteral(", ") + db::ordemBytes(db, QStringLiteral("VOLTAGEM_MOTOR, COD_SYMIX_BOMBA"));
}

// Starts at FROM so that each caller puts its own columns before it and may add a condition or the
// ordering after it. The four placeholders are filled by valoresBombas in the same order.
const QString kFiltroBombas =
    QStringLiteral(" FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND FASES_MOTOR = ? AND FREQUENCIA_MOTOR = ?");

// Follows the placeholder order of kFiltroBombas; a condition added to the filter needs its value
// here, in the same position. Callers turn away Fases::Nenhuma first, since it has no catalogue
// code.
QVariantList valoresBombas(const LinhaPacote& l, Fases f)
{
    return {l.modelo, l.tamanho, codigoFases(f), l.frequencia.trimmed()};
}

// Why a phases choice lists no voltage (`gravacao`: said by a refused save).
Mensagem semTensao(const LinhaPacote& l, Fases f, bool gravacao = false)
{
    // Any choice but Monofasica is worded as three-phase, so the caller must have ruled out
    // Nenhuma: tensoes does so itself, and the save does so through verificaEntradas.
    return Mensagem(gravacao ? "O catálogo não tem bomba %1 %2 com motor %3 a %4 Hz: nada foi gravado."
                             : "O catálogo não tem bomba %1 %2 com motor %3 a %4 Hz.")
        .arg(l.modelo)
        .arg(l.tamanho)
        .termo(f == Fases::Monofasica ? QStringLiteral("monofásico") : QStringLiteral("trifásico"))
        .arg(l.frequencia.trimmed());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Choices and series

QString codigoFases(Fases f)
{
    switch (f) {
    case Fases::Monofasica:
        return QStringLiteral("1");
    case Fases::Trifasica:
        return QStringLiteral("3");
    case Fases::Nenhuma:
        break;
    }
    return {};
}

// This wording is stored in the motor rows and read back by fasesDe on the next load, so a new
// wording must also be one that fasesDe recognises.
QString textoFases(Fases f)
{
    switch (f) {
    case Fases::Monofasica:
        return QStringLiteral("MONOFÁSICO");
    case Fases::Trifasica:
        return QStringLiteral("TRIFÁSICO");
    case Fases::Nenhuma:
        break;
    }
    return {};
}

Fases fasesDe(const QString& texto)
{
    // By meaning, as the driver is read: whatever the case, accents, gender or the word "MOTOR"
    // before it ("Trifásica", "MOTOR TRIFASICO", "monofásico").
    QString t = chaveCodigo(texto);
    // What is left after the five letters must match one of the words below exactly, so this
    // relies on chaveCodigo leaving no space after the word. "MOTOR TRIFÁSICO", the description
    // linhasAcessorio writes, ends as "TRIFASICO".
    if (t.startsWith(QLatin1String("MOTOR")))
        t = t.mid(5);
    if (t == QLatin1String("1") || t == QLatin1String("MONOFASICO") || t == QLatin1String("MONOFASICA"))
        return Fases::Monofasica;
    if (t == QLatin1String("3") || t == QLatin1String("TRIFASICO") || t == QLatin1String("TRIFASICA"))
        return Fases::Trifasica;
    // An empty or unknown text is not an error here: the load tries another column for a driver
    // row, and a save with no phases is refused by verificaEntradas.
    return Fases::Nenhuma;
}

// The comparison is exact, on the whole model name. Every other model is Comum, which gets the
// ACIONADOR row, the tests and the seal, but no cable, float switch or kit.
Serie serieDe(const QString& modelo)
{
    if (modelo == QLatin1String("TORVEGOLT FENDRIX"))
        return Serie::Fendrix;
    if (modelo == QLatin1String("TORVEGOLT SUBMERSA"))
        return Serie::Submersa;
    if (modelo == QLatin1String("TORVEGOLT JET"))
        return Serie::Jet;
    if (modelo == QLatin1String("TORVEGOLT M"))
        return Serie::M;
    return Serie::Comum;
}

EstadoPacote estadoInicial()
{
    return {};
}

void zera(EstadoPacote& e)
{
    // Both values are copied before the state is overwritten. Losing the loaded flag would make
    // gravaNaTransacao refuse the next save as a line that does not exist.
    const LinhaPacote linha = e.linha;
    const bool carregada = e.linhaCarregada;
    e = estadoInicial();
    e.linha = linha;
    e.linhaCarregada = carregada;
}

Apresentacao apresentacao(const LinhaPacote& linha)
{
    Apresentacao a;
    const Serie s = serieDe(linha.modelo);
    a.caboEChaveBoia = s == Serie::Fendrix;
    // The same rule stands in the load and in linhasAcessorio: series M never takes a tests row,
    // so the choice is not offered either.
    a.testes = s != Serie::M;
    // The two are opposites: a proposal in designer mode shows the finishing step, any other shows
    // prices.
    a.finalizar = modoProjetista(linha.chave.numero);
    a.precos = !a.finalizar;
    return a;
}

// ---------------------------------------------------------------------------------------------
// Look-ups

QStringList fasesDoCatalogo(const QSqlDatabase& db, const LinhaPacote& linha)
{
    QStringList l;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DISTINCT FASES_MOTOR FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND "
                                          "FREQUENCIA_MOTOR = ? AND FASES_MOTOR IS NOT NULL"),
                           {linha.modelo, linha.tamanho, linha.frequencia.trimmed()});
    while (q.next())
        if (!q.value(0).toString().trimmed().isEmpty())
            l << q.value(0).toString().trimmed();
    // Sorted here rather than in the query, so the order does not depend on the collation of the
    // database.
    std::sort(l.begin(), l.end());
    return l;
}

ListaTensoes tensoes(const QSqlDatabase& db, const LinhaPacote& linha, Fases fases)
{
    ListaTensoes t;
    // With no phases chosen the list is empty and so is the reason: nothing has been asked of the
    // catalogue yet. A reason is given just when a real choice finds no pump.
    if (fases == Fases::Nenhuma)
        return t;
    // The catalogue's pumps, read once for the session.
    for (const QSqlRecord& r : db::leCatalogo(db, QStringLiteral("SELECT VOLTAGEM_MOTOR") + kFiltroBombas + ordemBombas(db),
                                              valoresBombas(linha, fases)))
        t.tensoes << r.value(0).toString();
    if (t.tensoes.isEmpty())
        t.motivo = semTensao(linha, fases);
    return t;
}

std::optional<BombaPacote> bomba(const QSqlDatabase& db, const LinhaPacote& linha, Fases fases, const QString& tensao)
{
    if (fases == Fases::Nenhuma)
        return std::nullopt;
    // The voltage condition follows the shared filter, so its value is appended after the four of
    // valoresBombas. The voltage is compared as passed; the save trims it first.
    const auto r = db::primeiraDoCatalogo(db,
                                          QStringLiteral("SELECT COD_SYMIX_BOMBA, FASES_MOTOR, VOLTAGEM_MOTOR, POTENCIA_MOTOR, "
                                                         "ROTACAO_MOTOR") +
                                              kFiltroBombas + QStringLiteral(" AND VOLTAGEM_MOTOR = ?") + ordemBombas(db),
                                          valoresBombas(linha, fases) + QVariantList{tensao});
    if (!r)
        return std::nullopt;
    const QString nome = QStringLiteral("%1/%2").arg(linha.modelo, linha.tamanho);
    // The results of these two calls are not used: they stand as checks on the power and the speed
    // before both become text, with the model and size given to name the pump.
    db::finiteNumber(r->value(3), QStringLiteral("BOMBA_SYMIX"), QStringLiteral("POTENCIA_MOTOR"), nome);
    db::finiteNumber(r->value(4), QStringLiteral("BOMBA_SYMIX"), QStringLiteral("ROTACAO_MOTOR"), nome);
    return BombaPacote{db::text(*r, QStringLiteral("COD_SYMIX_BOMBA")), db::text(*r, QStringLiteral("FASES_MOTOR")),
                       db::text(*r, QStringLiteral("VOLTAGEM_MOTOR")), textoNumero(r->value(3)), textoNumero(r->value(4))};
}

std::optional<Mensagem> escolheFases(const QSqlDatabase& db, EstadoPacote& e, Fases fases)
{
    e.fases = fases;
    // The old voltage belongs to the list of the previous phases, so it goes before the new list
    // is read and the user has to choose again.
    e.tensao.clear();
    const ListaTensoes t = tensoes(db, e.linha, fases);
    e.tensoes = t.tensoes;
    if (t.motivo.vazia())
        return std::nullopt;
    return t.motivo;
}

// ---------------------------------------------------------------------------------------------
// Load

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    // The state is filled through references into the result, so an early return still hands back
    // what was read so far. In those cases linhaCarregada stays false and a save of that state is
    // refused.
    Carga c;
    EstadoPacote& e = c.estado;
    LinhaPacote& l = e.linha;
    l.chave = {numero, versao, linha, {}};
    // The line's rows and what the page read of them (no family table of its own): one round trip;
    // the read rights checked from its proposal's row.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, QString()));
    // The rights are checked before the line's own row is looked at, so none of its fields reach
    // the state ahead of them.
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    // Kept for the save, which gives it to the price step along with its own locked read of the
    // line.
    e.lido = lida.lido;

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    l.tipoSelecao = db::text(lp, QStringLiteral("TIPO_SELECAO")).trimmed();
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    l.qtdBombas = textoNumero(lp.value(QStringLiteral("QTD_BOMBAS")));
    l.tag = db::text(lp, QStringLiteral("TAG"));
    // Needs both the type and the model, so it comes after they are read. A line of another family
    // returns with a notice instead of having its rows read as a package's.
    if (conjuntoDaLinha(l.chave.tipoDatasheet, l.modelo) != Conjunto::Pacote) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("O item %1 não é de uma bomba Torvegolt.").arg(linha);
        return c;
    }
    // From here on the state can be saved; the flag is set after the last check that can turn the
    // line away.
    e.linhaCarregada = true;

    // The rows of the line's family letter, read whole before anything else runs.
    const Serie serie = serieDe(l.modelo);
    std::vector<QSqlRecord> linhas;
    for (const QSqlRecord& r : lida.acessorios)
        if (db::text(r, QStringLiteral("TIPO_DATASHEET")).trimmed() == l.chave.tipoDatasheet)
            linhas.push_back(r);
    for (const QSqlRecord& r : linhas) {
        const QString chave = db::text(r, QStringLiteral("ACESSORIO_PARA_BOMBA")).trimmed();
        auto ca = [&r](int n) { return db::text(r, QStringLiteral("CA%1").arg(n)); };
        if (chave == QLatin1String("ACIONADOR")) {
            // CA10 of a driver row holds the catalogue code, "1" or "3". When it gives no phases,
            // the description is tried: an empty CA10 beside "MOTOR TRIFÁSICO" still loads as
            // Trifasica.
            e.fases = fasesDe(ca(10));
            if (e.fases == Fases::Nenhuma)
                e.fases = fasesDe(db::text(r, QStringLiteral("DESCRICAO")));
            e.tensao = ca(8);
        } else if (chave == QLatin1String("MOTOR")) {
            // The submersible series keeps the phases in CA8 and the voltage in CA7, the others in
            // CA10 and CA4. These are the columns linhasAcessorio writes for each series; read
            // from the wrong pair, the choice would be lost.
            if (serie == Serie::Submersa) {
                e.fases = fasesDe(ca(8));
                e.tensao = ca(7);
            } else {
                e.fases = fasesDe(ca(10));
                e.tensao = ca(4);
            }
        } else if (chave == QLatin1String("DESENHOS")) {
            e.desenhos = true;
        } else if (chave == QLatin1String("TESTES E ENSAIOS")) {
            e.testes = serie != Serie::M;
        } else if (chave == QLatin1String("CABO") && serie == Serie::Fendrix) {
            e.cabo = true;
            e.comprimentoCabo = numeroMostrado(ca(2));
        } else if (chave == QLatin1String("CHAVE BOIA") && serie == Serie::Fendrix) {
            e.chaveBoia = true;
            e.tensaoChaveBoia = numeroMostrado(ca(3));
            // A second copy of the loaded text, which numeros compares with the field to tell a
            // typed voltage from one left as it was.
            e.tensaoChaveBoiaGuardada = e.tensaoChaveBoia;
            e.correnteChaveBoia = numeroMostrado(ca(5));
        }
    }
    // Lists the voltages for the phases just restored and drops the reason. The stored voltage is
    // kept even when the list no longer has it; the save then refuses it.
    e.tensoes = tensoes(db, l, e.fases).tensoes;
    return c;
}

void gravaNaSessao(const LinhaPacote& l, Sessao& s)
{
    s.Num_Proposta_Atual = l.chave.numero;
    s.Versao_Proposta_Atual = l.chave.versao;
    // A line number of 0 or less means no line and goes into the session as an empty text, not as
    // "0".
    s.Linha_Proposta_Atual = l.chave.linha > 0 ? QString::number(l.chave.linha) : QString();
    s.Tipo_Datasheet_Atual = l.chave.tipoDatasheet;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Frequencia_Atual = l.frequencia;
    s.Moeda_Proposta = l.moeda;
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Tag_Atual = l.tag;
}

// ---------------------------------------------------------------------------------------------
// Save

void verificaEntradas(const EstadoPacote& e)
{
    // Phases come first because the voltage list depends on them. The numbers are checked for the
    // FENDRIX series alone, the one whose rows carry a cable length and float switch values.
    if (e.fases == Fases::Nenhuma)
        throw EntradaInvalida(QStringLiteral("Tipo Motor"),
                              Mensagem("Escolha o tipo do motor (Monofásico ou Trifásico): nada foi gravado."));
    if (serieDe(e.linha.modelo) == Serie::Fendrix)
        exigeNumeros(numeros(e));
}

// The entries point into the state passed in, so the list must not outlive it. The last value of
// the voltage entry says whether to read it: a loaded "220/380" left untouched gives false, while
// changing it to "220" gives true.
std::vector<CampoNumero> numeros(const EstadoPacote& e)
{
    return {
        {&e.comprimentoCabo, "eCaboComp", "Comprimento", numero::Campo::decimal()},
        // A text the row held, left as it was, is kept whole: only what is typed is read.
        {&e.tensaoChaveBoia, "eChaveBTen", "Tensão", numero::Campo::decimal(),
         e.tensaoChaveBoia.trimmed() != e.tensaoChaveBoiaGuardada.trimmed()},
        {&e.correnteChaveBoia, "eChaveBAmp", "Corrente", numero::Campo::decimal()},
    };
}

std::vector<Reg_Aces> linhasAcessorio(const EstadoPacote& e, const std::optional<BombaPacote>& b)
{
    const LinhaPacote& l = e.linha;
    const Serie serie = serieDe(l.modelo);
    // An empty quantity becomes "0" so that the rows carry a number. In a save the quantity comes
    // from the locked line, not from the page.
    const QString qtd = l.qtdBombas.trimmed().isEmpty() ? QStringLiteral("0") : l.qtdBombas;
    // Without a pump the rows are still built, with empty code, power, voltage and speed.
    const BombaPacote p = b.value_or(BombaPacote{});
    std::vector<Reg_Aces> out;
    // One variable is reused for every row, so each must start from a freshly initialised record;
    // otherwise the CA values or the no-price mark of one row would leak into the next.
    auto novo = [](const char* chave) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        return r;
    };

    Reg_Aces r = novo("BOMBA");
    r.DESCRICAO = QStringLiteral("BOMBA MONOBLOCO");
    r.QUANTIDADE = qtd;
    r.CODIGO_SYMIX = p.codigo;
    out.push_back(r);

    // The motor row carries the set's quantity, as every other row of the set.
    if (serie == Serie::Fendrix) {
        r = novo("MOTOR");
        r.QUANTIDADE = qtd;
        r.CA3 = p.potencia;
        r.CA4 = p.voltagem;
        r.CA10 = textoFases(e.fases);
    } else if (serie == Serie::Submersa) {
        r = novo("MOTOR");
        r.QUANTIDADE = qtd;
        r.CA3 = p.potencia;
        r.CA6 = QStringLiteral("WQB");
        r.CA7 = p.voltagem;
        r.CA8 = textoFases(e.fases);
        r.CA9 = QStringLiteral("IP68");
    } else {
        r = novo("ACIONADOR");
        // Repeats the phases in words beside the code in CA10, which comes from the catalogue pump
        // and is empty without one. The load falls back on this text.
        r.DESCRICAO = e.fases == Fases::Nenhuma ? QString() : QStringLiteral("MOTOR ") + textoFases(e.fases);
        r.QUANTIDADE = qtd;
        r.CA2 = serie == Serie::Jet ? QStringLiteral("JP") : QStringLiteral("JM");
        r.CA4 = serie == Serie::M ? QStringLiteral("IP55") : QStringLiteral("IP44");
        r.CA5 = QStringLiteral("ELÉTRICO");
        r.CA6 = QStringLiteral("MOTOR WQB");
        r.CA8 = p.voltagem;
        r.CA9 = p.potencia;
        r.CA10 = p.fases;
        r.CA11 = QStringLiteral("2");
        r.CA12 = p.rotacao;
    }
    // The pump's item code is pump and motor sold as one item: the set's price holds the motor.
    r.semPreco = true;
    r.VALOR_UNITARIO.clear();
    out.push_back(r);

    if (e.desenhos) {
        r = novo("DESENHOS");
        r.DESCRICAO = QStringLiteral("JOGO DE DESENHOS");
        // One set of drawings whatever the number of pumps: a line of 4 pumps has 4 motors but a
        // single set. The quantity's origin is marked as the set to match.
        r.QUANTIDADE = QStringLiteral("1");
        r.origemQuantidade = OrigemQuantidade::Conjunto;
        out.push_back(r);
    }
    if (e.testes && serie != Serie::M) {
        r = novo("TESTES E ENSAIOS");
        r.DESCRICAO = QStringLiteral("TESTES E ENSAIOS");
        r.QUANTIDADE = qtd;
        out.push_back(r);
    }
    if (serie != Serie::Submersa) {
        r = novo("SELO MECANICO");
        r.DESCRICAO = QStringLiteral("SELO MECANICO");
        r.QUANTIDADE = qtd;
        // The pump's seal, in the set's price as its motor is.
        r.semPreco = true;
        r.VALOR_UNITARIO.clear();
        out.push_back(r);
    }
    if (serie == Serie::Fendrix) {
        if (e.cabo) {
            r = novo("CABO");
            r.DESCRICAO = QStringLiteral("CABO ELÉTRICO");
            r.QUANTIDADE = qtd;
            // Cable and float switch numbers go through numeroGuardado here and numeroMostrado in
            // the load, so the column and the page may hold different forms of the same number.
            r.CA2 = numeroGuardado(e.comprimentoCabo);
            out.push_back(r);
        }
        if (e.chaveBoia) {
            r = novo("CHAVE BOIA");
            r.DESCRICAO = QStringLiteral("CHAVE BÓIA");
            r.QUANTIDADE = qtd;
            r.CA3 = numeroGuardado(e.tensaoChaveBoia);
            r.CA5 = numeroGuardado(e.correnteChaveBoia);
            out.push_back(r);
        }
        // Every FENDRIX set has this row, with no choice behind it. Its CA2 is also what
        // gravaNaTransacao copies to the line's SUBMERSIVEL record.
        r = novo("KIT");
        r.DESCRICAO = QStringLiteral("KIT PARA INSTALAÇÃO");
        r.QUANTIDADE = qtd;
        r.CA2 = QStringLiteral("MÓVEL");
        out.push_back(r);
    }
    return out;
}

std::vector<Reg_Aces> linhasComPreco(const QSqlDatabase& db, const EstadoPacote& e, const std::optional<BombaPacote>& b,
                                     const QString& moeda)
{
    std::vector<Reg_Aces> regs = linhasAcessorio(e, b);
    // Rows are only marked in this loop and priced together after it. The pump row takes the first
    // branch even with an empty code, so that its message can name the frequency, phases and
    // voltage that found no pump.
    for (Reg_Aces& r : regs)
        if (r.ACESSORIO_PARA_BOMBA == QLatin1String("BOMBA"))
            // The pump with its motor, an item of the catalogue by the line's frequency, the phases
            // and the voltage chosen.
            precoAdiadoDoCatalogo(r, r.CODIGO_SYMIX.trimmed(),
                                  Mensagem("o catálogo não tem a bomba %1 %2 a %3 Hz, %4, %5")
                                      .arg(e.linha.modelo)
                                      .arg(e.linha.tamanho)
                                      .arg(e.linha.frequencia)
                                      .termo(textoFases(e.fases))
                                      .arg(e.tensao.trimmed()));
        else if (!r.CODIGO_SYMIX.trimmed().isEmpty())
            r.precoAdiado = true;
    // Every price in one read of the catalogue.
    Busca_Precos(db, regs, moeda);
    return regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoPacote& estado)
{
    // The result is returned after the commit, so a caller that receives it knows the rows are
    // stored; an exception on the way skips the commit.
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoPacote& estado)
{
    // Opens and commits no transaction: the caller must hold one, as grava does, for the row lock
    // and the writes to stand together. The checks on the state come before the first read of the
    // database.
    const ChaveLinha& chave = estado.linha.chave;
    if (!estado.linhaCarregada || chave.numero.isEmpty() || chave.linha <= 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    verificaEntradas(estado);

    // The line, its row locked, with its proposal and its rows: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;

    // The line as it stands now: still a package line of the selection, its series, frequency and pumps.
    EstadoPacote e = estado;
    // A copy is changed, not the page's state. From here chave still has the datasheet type the
    // page knew, while l.chave takes the one in the locked row; the rows are deleted and inserted
    // under the latter.
    LinhaPacote& l = e.linha;
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, {}, {});
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    if (conjuntoDaLinha(l.chave.tipoDatasheet, l.modelo) != Conjunto::Pacote)
        throw db::DbError(Mensagem("O item %1 não é de uma bomba Torvegolt.").arg(chave.linha));
    l.qtdBombas = qtdBombas(lp, chave);

    // The voltage must be one the catalogue lists for the phases chosen.
    const ListaTensoes lista = tensoes(db, l, e.fases);
    // Checked against the line as it is now: if its model, size or frequency changed after the
    // page was loaded, a voltage that was listed then may have no pump today. An empty list gets
    // its own message, as there would be nothing to choose from.
    if (!lista.tensoes.contains(e.tensao.trimmed())) {
        if (lista.tensoes.isEmpty())
            throw EntradaInvalida(QStringLiteral("Tensão"), semTensao(l, e.fases, true));
        throw EntradaInvalida(QStringLiteral("Tensão"),
                              Mensagem("A tensão \"%1\" não está na lista do tipo de motor escolhido (%2): nada foi gravado.")
                                  .arg(e.tensao.trimmed())
                                  .arg(lista.tensoes.join(QStringLiteral(", "))));
    }
    e.tensao = e.tensao.trimmed();
    const std::optional<BombaPacote> b = bomba(db, l, e.fases, e.tensao);

    // Saving again replaces the rows: every row of the line's family letter goes first, except the
    // tests rows ('PCQ __'), which belong to the tests programme.
    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, l.chave.tipoDatasheet);
    // The currency comes from the proposal row just read, not from the one the page loaded, so
    // prices follow a change made in between.
    const std::vector<Reg_Aces> regs = linhasComPreco(db, e, b, db::text(lida.proposta, QStringLiteral("MOEDA")));
    // The installation of the set's kit (a FENDRIX set's is portable) is the line's, which every page
    // prints beside the kit, as the submersible save writes it; and the motor of the pump chosen. They
    // go with the rows, the line read again after them: one round trip on the server.
    QList<QPair<db::Pedido, QString>> depois;
    // The SET value goes before the key values, as the placeholders do. Series without a KIT row
    // queue nothing here.
    for (const Reg_Aces& r : regs)
        if (r.ACESSORIO_PARA_BOMBA == QLatin1String("KIT") && !r.CA2.trimmed().isEmpty())
            depois.append({{QStringLiteral("UPDATE SUBMERSIVEL SET CARCACA_MONTAGEM_SUBVEL = ? WHERE ") + kChaveSql +
                                QStringLiteral(" AND TIPO_DATASHEET = 'B'"),
                            QVariantList{r.CA2} + chaveValores(chave)},
                           QStringLiteral("SUBMERSIVEL")});
    // The pump's power is passed with the factor of the proposal's standard, because the line
    // keeps its powers in that standard's unit. Nothing is queued when motorEscolhido gives no
    // statement.
    if (const std::optional<db::Pedido> m = escopo::motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave,
                                                                   b ? paraNumero(b->potencia) : std::nullopt))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    // The stored values are moved in and must not be used after this call. The deletion of the old
    // rows travels with the inserts, and the line read back afterwards feeds the price step below.
    Trocas trocados = insereLinhas(db, regs, l.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, l.chave.tipoDatasheet, true), kAcesLinha}});

    return gravacao(static_cast<int>(regs.size()), {}, modoProjetista(chave.numero),
                    precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
}

// Runs in its own transaction, so it must not be called inside a save. The price step is created
// before the deletions and concluded after them, still ahead of the commit, so the price change
// and the deleted rows are stored together.
TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    db::Transaction t(db);
    propostas::exigeAlteracao(db, autor, chave.numero, chave.versao);
    // The line's price follows its priced rows when this changes one of them, and says so.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Exclusao, lido);
    // The type is read from the line itself, as the caller's may be out of date; the caller's is
    // used when the line has none or no longer exists.
    const QString familia =
        db::scalar(db, QStringLiteral("SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE ") + kChaveSql, chaveValores(chave))
            .toString()
            .trimmed();
    excluiTestes(db, chave);
    excluiDesenhos(db, chave);
    // Tests and drawings have their own removal above. This one is limited to the rows of the
    // line's family letter, as the load is.
    excluiDaLinha(db, chave, kAcesLinha, QStringLiteral(" AND TIPO_DATASHEET = ?"), {familia.isEmpty() ? chave.tipoDatasheet : familia});
    TrocasDaLinha trocas = precosDaLinha.conclui();
    t.commit();
    return trocas;
}

} // namespace vortiga::escopo::pacote
