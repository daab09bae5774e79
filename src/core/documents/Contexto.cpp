/*
 * Turns a proposal key into the plain values a print works from: unit standard, currency and line
 * numbers sorted into family sets. The two context builders start from base(), which fills the
 * values they share, and then add lines through conjunto(), which maps a family letter to the set
 * that takes the line. Unit rows are copied as stored; the accessors of PadraoUnidades put in the
 * fallbacks when they are asked. The builders do not check access, so recusaImpressao() has to be
 * asked separately, and mensagemRecusaImpressao() words its answer.
 */
#include "documents/Contexto.h"

#include "db/Sql.h"
#include "documents/FolhaManual.h"
#include "proposals/Acesso.h"
#include "proposals/Linhas.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <algorithm>

namespace vortiga::documentos {

namespace {
// Gives 0 when the column's text yields no number. An absent standard leaves 0 as well, and
// temMedida() takes both as no factor.
double fator(const QSqlRecord& r, const QString& coluna)
{
    return lerNumeroFinito(db::text(r, coluna)).value_or(0.0);
}
} // namespace

PadraoUnidades lePadraoUnidades(const QSqlDatabase& db, const QString& nome)
{
    PadraoUnidades u =
        padraoUnidades(linhaPadraoUnitario(db, nome));
    // Set after the conversion, so the name asked for stays even when no row was found.
    u.nome = nome;
    return u;
}

PadraoUnidades padraoUnidades(const std::optional<QSqlRecord>& r)
{
    PadraoUnidades u;
    if (!r)
        return u;
    u.nome = db::text(*r, QStringLiteral("NOME_PADRAO_UNITARIO"));
    u.q = db::text(*r, QStringLiteral("Q_ORIGEM"));
    u.h = db::text(*r, QStringLiteral("H_ORIGEM"));
    u.l = db::text(*r, QStringLiteral("L_ORIGEM"));
    u.pe = db::text(*r, QStringLiteral("PE_ORIGEM"));
    u.p = db::text(*r, QStringLiteral("P_ORIGEM"));
    u.pr = db::text(*r, QStringLiteral("PR_ORIGEM"));
    // The factors are copied without the fallback to 1 that PadraoUnidades::fator() applies, so
    // code that reads these fields directly has to deal with 0 itself.
    u.fq = fator(*r, QStringLiteral("Q_FATOR"));
    u.fh = fator(*r, QStringLiteral("H_FATOR"));
    u.fl = fator(*r, QStringLiteral("L_FATOR"));
    u.fw = fator(*r, QStringLiteral("W_FATOR"));
    u.fv = fator(*r, QStringLiteral("V_FATOR"));
    u.fpr = fator(*r, QStringLiteral("PR_FATOR"));
    u.fp = fator(*r, QStringLiteral("P_FATOR"));
    u.fpe = fator(*r, QStringLiteral("PE_FATOR"));
    return u;
}

namespace {
// The caption, the factor as stored and the base unit of a quantity.
struct Medida {
    // A reference into the PadraoUnidades given to medida(), so a Medida must not outlive that
    // object. The accessors below use it within one call.
    const QString& unidade;
    double fator;
    // UTF-8 bytes, which unidade() converts with fromUtf8(); a Latin-1 conversion would garble
    // "m³/h".
    const char* base;
};
Medida medida(const PadraoUnidades& u, Grandeza g)
{
    switch (g) {
    case Grandeza::Vazao:
        return {u.q, u.fq, "m³/h"};
    case Grandeza::Altura:
        return {u.h, u.fh, "m"};
    case Grandeza::Pressao:
        return {u.pr, u.fpr, "kgf/cm²"};
    case Grandeza::Potencia:
        // Power shares the return after the switch, which also gives a result for a value outside
        // the enum.
        break;
    }
    return {u.p, u.fp, "cv"};
}
// A factor counts only with a caption beside it. With a blank caption unidade() shows the base
// unit, and a scaled figure would contradict it: factor 0.227 without a caption gives 1 and
// "m³/h".
bool temMedida(const Medida& m)
{
    return m.fator > 0 && !m.unidade.trimmed().isEmpty();
}
} // namespace

QString PadraoUnidades::unidade(Grandeza g) const
{
    const Medida m = medida(*this, g);
    // Trimming serves the blank test alone; a caption that is not blank is returned as stored,
    // spaces included.
    return m.unidade.trimmed().isEmpty() ? QString::fromUtf8(m.base) : m.unidade;
}

double PadraoUnidades::fator(Grandeza g) const
{
    const Medida m = medida(*this, g);
    return temMedida(m) ? m.fator : 1.0;
}

QStringList propostasParaImpressao(const QSqlDatabase& db, const propostas::Autor& autor, ListaImpressao lista)
{
    if (lista == ListaImpressao::Fax)
        return propostas::propostasVisiveis(db, autor);
    // The database's own order depends on its collation: the list is sorted here, as the fax list is.
    QStringList numeros = Carga_cbNum_Proposta(db, autor.cargo, autor.codigo);
    // Byte order is not numeric order: "100" comes before "99".
    std::sort(numeros.begin(), numeros.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return numeros;
}

std::vector<int> itensDaProposta(const QSqlDatabase& db, const ChaveProposta& chave)
{
    std::vector<int> r;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                          "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    while (q.next())
        r.push_back(q.value(0).toInt());
    return r;
}

std::vector<LinhaDaVersao> linhasDaVersao(const QSqlDatabase& db, const ChaveProposta& chave)
{
    std::vector<LinhaDaVersao> r;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, NUM_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET FROM "
                                          "LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY "
                                          "LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    // The family letter is trimmed, so a value padded by a fixed-width column still equals a
    // single letter.
    while (q.next())
        r.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString().trimmed()});
    return r;
}

// Printing needs the right to read and nothing more: the answer is that of recusaLeitura().
std::optional<propostas::MotivoRecusa> recusaImpressao(const QSqlDatabase& db, const propostas::Autor& autor,
                                                       const ChaveProposta& chave)
{
    return propostas::recusaLeitura(db, autor, chave.numero, chave.versao);
}

Mensagem mensagemRecusaImpressao(propostas::MotivoRecusa motivo, const ChaveProposta& chave)
{
    switch (motivo) {
    case propostas::MotivoRecusa::PropostaInexistente:
        return Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao);
    case propostas::MotivoRecusa::ProjetoDeOutroLogin:
        return Mensagem("A proposta %1 revisão %2 é o projeto de outro usuário e não pode ser aberta.")
            .arg(chave.numero)
            .arg(chave.versao);
    // Reasons without a case of their own are put down to the role, so a new MotivoRecusa gets
    // this text until it has its own case.
    default:
        return Mensagem("O seu cargo não permite abrir a proposta %1 revisão %2.").arg(chave.numero).arg(chave.versao);
    }
}

namespace {

ContextoImpressao base(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, int divisor)
{
    ContextoImpressao c;
    c.chave = chave;
    c.idioma = idioma;
    // Values such as 0 or -3 become 1, so code that divides by it cannot meet zero.
    c.divisor = divisor < 1 ? 1 : divisor;
    // Comes from the session and not from the proposal: the context keeps the folder the session
    // holds at this moment.
    c.pastaRtf = sessao().Pasta_Rtf;
    const auto p = db::first(db,
                             QStringLiteral("SELECT NOME_PADRAO_UNITARIO, MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                            "AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    // A proposal that is not found raises no error: units and currency keep their defaults.
    if (p) {
        c.unidades = lePadraoUnidades(db, db::text(*p, QStringLiteral("NOME_PADRAO_UNITARIO")));
        c.moeda = db::text(*p, QStringLiteral("MOEDA"));
    }
    return c;
}

// The pointer leads into f and must not be kept longer than f. Other letters, an empty text and
// lower case give nullptr, so callers test it first. A new family needs a branch here, or its
// lines drop out of the sets silently.
std::vector<int>* conjunto(LinhasPorFamilia& f, const QString& letra)
{
    if (letra == QLatin1String("H"))
        return &f.horizontal;
    if (letra == QLatin1String("V"))
        return &f.vertical;
    if (letra == QLatin1String("S"))
        return &f.submersa;
    if (letra == QLatin1String("B"))
        return &f.submersivel;
    if (letra == QLatin1String("L"))
        return &f.polpa;
    return nullptr;
}

} // namespace

ContextoImpressao contextoDaProposta(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, int divisor)
{
    ContextoImpressao c = base(db, chave, idioma, divisor);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND (TIPO_SELECAO = 'M' OR TIPO_SELECAO = 'A') "
                                          "ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    while (q.next())
        if (auto* v = conjunto(c.familias, q.value(1).toString().trimmed()))
            v->push_back(q.value(0).toInt());
    // Releases the result before the next query, since some database drivers allow one active
    // statement per connection.
    q.finish();
    // Lines entered by hand: each prints its one-page sheet, in item order. A manual line whose model has no
    // one-page sheet prints the full data sheet of its family, so every line of the version
    // prints.
    std::vector<std::pair<QString, int>> manuais;
    QSqlQuery m = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND TIPO_SELECAO = 'S' ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    while (m.next())
        manuais.push_back({m.value(1).toString().trimmed(), m.value(0).toInt()});
    // The manual lines are collected and the query closed before the loop, because folhaDaLinha()
    // is given the same connection.
    m.finish();
    for (const auto& [letra, linha] : manuais) {
        // A null letra means that the line has no one-page sheet.
        if (!folhaDaLinha(db, chave, linha).letra.isNull()) {
            c.manuais.push_back(linha);
        } else if (auto* v = conjunto(c.familias, letra)) {
            v->insert(std::upper_bound(v->begin(), v->end(), linha), linha);
        }
    }
    return c;
}

ContextoImpressao contextoDoItem(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                 int divisor)
{
    ContextoImpressao c = base(db, chave, idioma, divisor);
    // Set whether or not the line is found, so a caller learns from familias.vazio() that there is
    // nothing to print.
    c.linha = linha;
    // Manual lines pass this filter too and go into their family's set, while manuais stays empty.
    // A null TIPO_SELECAO fails the SQL comparison and leaves the line out.
    const auto r = db::first(db,
                             QStringLiteral("SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                            "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND TIPO_SELECAO <> 'F'"),
                             {chave.numero, chave.versao, linha});
    if (r)
        if (auto* v = conjunto(c.familias, db::text(*r, QStringLiteral("TIPO_DATASHEET")).trimmed()))
            v->push_back(linha);
    return c;
}

QString familiaDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                            "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                             {chave.numero, chave.versao, linha});
    // Selection kinds are not filtered, so a follow-up line answers too. An empty result can also
    // be a stored line with a blank type, so it does not prove that the line is missing.
    return r ? db::text(*r, QStringLiteral("TIPO_DATASHEET")).trimmed() : QString();
}

} // namespace vortiga::documentos
