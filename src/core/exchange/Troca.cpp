/*
 * Carries proposals between the database and a folder of Windows-1252 text files: export by number
 * prefix, deletion of what an export wrote, and import of one number. Export reads and checks all
 * rows before it writes files, then control lists, and keeps a digest per version; the delete
 * recomputes those digests under lock and stops if one differs. Import first reads the whole set
 * into memory, checking counts, digests, keys and parents, then asks about overwriting and
 * replaces the number's rows in one transaction. Faults return as FalhaTroca values, worded by
 * aviso(). The overloads with an Operador check the right first.
 */
#include "exchange/Troca.h"

#include "db/Connection.h"
#include "db/Lote.h"
#include "db/Sql.h"
#include "exchange/Administracao.h"
#include "exchange/Cp1252.h"
#include "exchange/FormatoTroca.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Projeto.h"
#include "text/Enumeracao.h"
#include "text/Numero.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <set>

namespace vortiga::troca {

namespace {

// Spelled out as ASCII ranges because QChar's own letter and digit tests accept accented letters
// and the digits of other scripts. The characters let through here end up in file names and in the
// LIKE pattern of the export.
bool letraOuDigito(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The type of every column of the fifteen tables, from ESQUEMA.
QHash<QString, TipoValor> tiposColunas(const QSqlDatabase& db)
{
    // Keys have the form "TABELA.CAMPO" in upper case, whatever the case in ESQUEMA. Lookups use
    // the names of TabelaTroca as they stand, so those must be in upper case or the column
    // silently falls back to text.
    QHash<QString, TipoValor> tipos;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT TABELA, CAMPO, TIPO FROM ESQUEMA"));
    while (q.next()) {
        const QString tipo = q.value(2).toString();
        // Only "N" and "D" are told apart; any other code, an empty one included, makes the column
        // text.
        tipos.insert(q.value(0).toString().toUpper() + QLatin1Char('.') + q.value(1).toString().toUpper(),
                     tipo == QLatin1String("N") ? TipoValor::Numero
                     : tipo == QLatin1String("D") ? TipoValor::Data
                                                  : TipoValor::Texto);
    }
    return tipos;
}

// Gives one type per value position, parallel to t.colunas, so that readers and writers can use
// the same index for both. A position without a column name and a column that ESQUEMA does not
// list both get the text type, so the result has no gaps.
std::vector<TipoValor> tiposDe(const QHash<QString, TipoValor>& tipos, const TabelaTroca& t)
{
    std::vector<TipoValor> l;
    for (const QString& c : t.colunas)
        l.push_back(c.isEmpty() ? TipoValor::Texto : tipos.value(t.tabela + QLatin1Char('.') + c, TipoValor::Texto));
    return l;
}

// Turns a database exception into the fault value the public functions return. The message is kept
// twice: detalhe as plain text, avisoBanco as a Mensagem, which aviso() prefers when it is not
// empty.
FalhaTroca falhaBanco(const db::DbError& e, const QString& tabela = {})
{
    FalhaTroca f;
    f.tipo = FalhaTroca::Tipo::Banco;
    // A failure of the database itself is told by its sentence alone, whatever table met it.
    f.tabela = e.falhaDoBanco() ? QString() : tabela;
    f.detalhe = e.message();
    f.avisoBanco = e.aviso();
    return f;
}

// The numbers of a table's files of a prefix present in the folder, rising.
std::vector<int> numerosArquivos(const QDir& pasta, const TabelaTroca& t, const QString& prefixo)
{
    // File names are the table's word, the prefix and a number joined by underscores. The pattern
    // is only a coarse filter: whatever stands between the start and ".txt" is checked below.
    const QString inicio = t.palavra + QLatin1Char('_') + prefixo + QLatin1Char('_');
    std::vector<int> l;
    for (const QString& nome : pasta.entryList({inicio + QStringLiteral("*.txt")}, QDir::Files)) {
        // Cuts the fixed start and the four characters of ".txt". With a start of 6 characters, a
        // name of 12 leaves 12 - 6 - 4 = 2 characters, the number "12".
        const QString meio = nome.mid(inicio.size(), nome.size() - inicio.size() - 4);
        // Callers rebuild the name from the number, so one number may have one spelling only: "01"
        // is passed over, as is a copy such as "1 (2)". Such files are neither read, nor removed,
        // nor reported.
        if (meio.isEmpty() || meio.startsWith(QLatin1Char('0')) ||
            !std::all_of(meio.begin(), meio.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        // toInt also fails on a run of digits too long for an int, and that file is skipped too.
        bool ok = false;
        const int n = meio.toInt(&ok);
        if (ok && n > 0)
            l.push_back(n);
    }
    // Sorted as numbers because names would put 10 before 2, and leConjunto compares position i
    // with file i + 1 to find a gap.
    std::sort(l.begin(), l.end());
    return l;
}

// Takes a control list's entries (all but `excluido`, a list that names another) into `controle`,
// and finds the first file of `tabelas` of the prefix in the folder that no list names, or the first
// file the list names that is not there.
std::optional<FalhaTroca> confereListados(const QDir& dir, const QString& prefixo, const std::vector<TabelaTroca>& tabelas,
                                          const LeituraControle& lista, const QString& nomeLista,
                                          const QString& excluido, std::map<QString, EntradaControle>& controle)
{
    // Both control lists end up in the same map, the tables' first and then the complements', so
    // leConjunto can look up any file by its name alone. emplace keeps the first entry should a
    // name come twice.
    for (const EntradaControle& e : lista.entradas)
        if (e.arquivo != excluido)
            controle.emplace(e.arquivo, e);
    // Two checks in opposite directions: files in the folder that the list lacks, then files the
    // list names that the folder lacks. The first hit ends the search, so at most one fault is
    // told.
    FalhaTroca f;
    for (const TabelaTroca& t : tabelas)
        for (int n : numerosArquivos(dir, t, prefixo))
            if (!controle.count(t.arquivo(prefixo, n))) {
                f.tipo = FalhaTroca::Tipo::ArquivoNaoListado;
                f.arquivo = t.arquivo(prefixo, n);
                f.tabela = t.tabela;
                // aviso() prints detalhe as the name of the list that should have held the file.
                f.detalhe = nomeLista;
                return f;
            }
    // The excluded name is passed over here too: it is a list, not a table file, so
    // tabelaDoArquivo below would have no table to give for it.
    for (const EntradaControle& e : lista.entradas)
        if (e.arquivo != excluido && !QFileInfo::exists(dir.filePath(e.arquivo))) {
            f.tipo = FalhaTroca::Tipo::ArquivoAusente;
            f.arquivo = e.arquivo;
            f.tabela = tabelaDoArquivo(e.arquivo, prefixo, tabelas)->tabela; // the list reader took these files only
            return f;
        }
    return std::nullopt;
}

// The separator keeps the two parts apart: without it number "A1" with version "2" and number "A"
// with version "12" would give the same key. leConjunto nests the call to add a line number as
// third part.
QString chaveVersao(const QString& numero, const QString& versao)
{
    return numero + QLatin1Char('\x1f') + versao;
}

} // namespace

// Words the fault from its fields. Each kind reads just the fields named in its case, so code that
// raises a fault must fill exactly those, or the sentence comes out with empty places. The
// placeholders follow the order of the arg and parte calls; parte takes another Mensagem instead
// of a plain value.
Mensagem FalhaTroca::aviso() const
{
    switch (tipo) {
    case Tipo::PrefixoInvalido:
        return Mensagem("O prefixo \"%1\" não serve: de 1 a 3 letras ou algarismos.").arg(valor);
    case Tipo::NumeroInvalido:
        return Mensagem("O número \"%1\" não serve: os três primeiros caracteres devem ser letras ou algarismos.")
            .arg(valor);
    // proposta already holds number and version joined by " / ", built where the fault is raised.
    case Tipo::ValorNaoTransportavel:
        return Mensagem("A proposta %1, tabela %2, coluna %3 tem um valor que o arquivo de troca não transporta (\";\", "
                        "quebra de linha ou caractere fora do Windows-1252): \"%4\". Nada foi gravado.")
            .arg(proposta)
            .arg(tabela)
            .arg(coluna)
            .arg(valor);
    case Tipo::PastaInacessivel:
        return Mensagem("A pasta %1 não pode ser usada.").arg(arquivo);
    case Tipo::ArquivoNaoGravado:
        return Mensagem("O arquivo %1 não pôde ser gravado.").arg(arquivo);
    case Tipo::PrimeiroArquivoAusente:
        return Mensagem("Arquivo %1 não encontrado.").arg(arquivo);
    case Tipo::ArquivoIlegivel:
        return Mensagem("O arquivo %1 não pôde ser lido.").arg(arquivo);
    case Tipo::Codificacao:
        return Mensagem("Arquivo %1, linha %2: o texto não está em Windows-1252.").arg(arquivo).arg(linha);
    case Tipo::FimDeLinha:
        return Mensagem("Arquivo %1, linha %2: a linha não termina em CR LF.").arg(arquivo).arg(linha);
    case Tipo::NumeroDeValores:
        return Mensagem("Arquivo %1, linha %2: número de valores errado para a tabela %3.")
            .arg(arquivo)
            .arg(linha)
            .arg(tabela);
    case Tipo::ValorIlegivel:
        return Mensagem("Arquivo %1, linha %2: o valor \"%3\" da coluna %4 não pode ser lido.")
            .arg(arquivo)
            .arg(linha)
            .arg(valor)
            .arg(coluna);
    // The limit is quoted from the pricing code, as is the test in leArquivo that raises this
    // fault, so sentence and check cannot drift apart.
    case Tipo::ValorAlemDoLimite:
        return Mensagem("Arquivo %1, linha %2: o valor \"%3\" da coluna %4 passa do maior valor que o programa guarda, "
                        "%5. Nada foi importado.")
            .arg(arquivo)
            .arg(linha)
            .arg(valor)
            .arg(coluna)
            .arg(precos::textoLimiteDinheiro());
    case Tipo::VersaoSemCabecalho:
        return Mensagem("Arquivo %1, linha %2: a proposta %3 não tem cabeçalho desta versão.")
            .arg(arquivo)
            .arg(linha)
            .arg(proposta);
    case Tipo::ArquivoAusente:
        return Mensagem("Arquivo %1 não encontrado: falta um arquivo da tabela %2 no conjunto exportado. Nada foi "
                        "importado.")
            .arg(arquivo)
            .arg(tabela);
    // Here linha is the number of lines read, thus the last line of the short file, and valor is
    // the number a full file has.
    case Tipo::ArquivoIncompleto:
        return Mensagem("Arquivo %1, linha %2: o arquivo termina aqui, mas um arquivo seguido de outro da tabela %3 tem "
                        "%4 linhas. O conjunto exportado está incompleto; nada foi importado.")
            .arg(arquivo)
            .arg(linha)
            .arg(tabela)
            .arg(valor);
    case Tipo::ArquivoAlterado:
        // valor and detalhe hold the line counts read and expected. If both say "40", no line is
        // missing and only the digest differs, so the sentence speaks of changed content; "38"
        // against "40" is told with both counts.
        if (valor == detalhe)
            return Mensagem("Arquivo %1: o conteúdo difere do que a exportação gravou (lista de controle). O arquivo foi "
                            "alterado depois da exportação; nada foi importado.")
                .arg(arquivo);
        return Mensagem("Arquivo %1: tem %2 linhas, mas a exportação gravou %3 (lista de controle). O arquivo foi cortado "
                        "ou alterado depois da exportação; nada foi importado.")
            .arg(arquivo)
            .arg(valor)
            .arg(detalhe);
    case Tipo::ArquivoNaoListado:
        return Mensagem("Arquivo %1: não está na lista de controle %2 da exportação, não faz parte do conjunto "
                        "exportado. Nada foi importado.")
            .arg(arquivo)
            .arg(detalhe);
    // detalhe is the name of the tables' control list, arquivo that of the complements' list that
    // names a different state of it.
    case Tipo::ComplementosDeOutroConjunto:
        return Mensagem("Arquivo %1: não pertence a este conjunto exportado (a lista de controle %2 não é a que ele "
                        "registra), foi deixado por outra exportação do mesmo prefixo. Exporte de novo, ou apague-o e os "
                        "arquivos que ele lista. Nada foi importado.")
            .arg(arquivo)
            .arg(detalhe);
    case Tipo::ControleIlegivel:
        return Mensagem("Arquivo %1, linha %2: a lista de controle da exportação está danificada. Nada foi importado.")
            .arg(arquivo)
            .arg(linha);
    case Tipo::ItemSemLinha:
        return Mensagem("Arquivo %1, linha %2: a proposta %3 não tem o item %4 no arquivo de linhas da proposta. Nada "
                        "foi importado.")
            .arg(arquivo)
            .arg(linha)
            .arg(proposta)
            .arg(valor);
    // The place of the first reading comes from origemArquivo and origemLinha, put in as a nested
    // message. detalhe holds the same place as ready text and is not used here.
    case Tipo::ChaveRepetida:
        return Mensagem("Arquivo %1, linha %2: a chave %3 da tabela %4 já está no arquivo %5. Nada foi importado.")
            .arg(arquivo)
            .arg(linha)
            .arg(valor)
            .arg(tabela)
            .parte(Mensagem("%1, linha %2").arg(origemArquivo).arg(origemLinha));
    case Tipo::ChaveVazia:
        return Mensagem("Arquivo %1, linha %2: a coluna %3 da chave da tabela %4 está vazia. Nada foi importado.")
            .arg(arquivo)
            .arg(linha)
            .arg(coluna)
            .arg(tabela);
    // proposta may hold several versions here, joined by commas, since the delete collects all
    // that changed before it gives up.
    case Tipo::VersaoAlterada:
        return Mensagem("As propostas %1 mudaram depois da exportação: exporte de novo antes de excluir. Nada foi "
                        "excluído.")
            .arg(proposta);
    case Tipo::SobregravacaoAlterada:
        return Mensagem("A proposta %1 gravada aqui mudou depois da pergunta de sobregravação: importe de novo para ver "
                        "o que será excluído. Nada foi importado.")
            .arg(proposta);
    case Tipo::ProjetoDoUsuario:
        return Mensagem("%1 é o projeto de seleção dos usuários: não é exportado, excluído nem importado.").arg(valor);
    // An empty tabela is how falhaBanco marks a failure of the database itself, or one met before
    // any table was in hand. The raw text is passed as a value of "%1", so it is not taken for the
    // sentence.
    case Tipo::Banco:
        if (tabela.isEmpty())
            return avisoBanco.vazia() ? Mensagem("%1").arg(detalhe) : avisoBanco;
        return Mensagem("Tabela %1: %2").arg(tabela).parte(avisoBanco.vazia() ? Mensagem("%1").arg(detalhe) : avisoBanco);
    case Tipo::SemDireito:
        return Mensagem("O usuário %1 não tem direito à exportação e importação de dados.").arg(valor);
    }
    // Reached when tipo matches no case above; the caller then gets an empty message. A new kind
    // of fault needs its own case.
    return {};
}

// The length matters at both ends: an empty prefix would match every proposal number in the LIKE
// of leTabela. Export and delete both test it before they touch the database.
bool prefixoExportacaoValido(const QString& prefixo)
{
    return !prefixo.isEmpty() && prefixo.size() <= 3 && std::all_of(prefixo.begin(), prefixo.end(), letraOuDigito);
}

namespace {

// The lock of the delete of an export: its own key of the server's advisory locks, and the write
// lock of the embedded database's file from the first statement on.
constexpr auto kBloqueioTroca = static_cast<db::Bloqueio>(0x566f7274010003);

using ChaveVersao = std::pair<QString, QString>;

// The lines of one table for a prefix, the logins' scratch project excepted, with the version of
// each line.
struct LinhasTabela {
    // Two parallel lists: versoes[i] is the version that linhas[i] belongs to. The texts are in
    // file form with their line end, since exporta joins them without adding anything.
    QStringList linhas;
    std::vector<ChaveVersao> versoes;
};

// The fifteen tables held against other writers until the transaction open on `db` ends (on the
// server; the embedded database's file is held by the transaction's lock).
void travaTabelas(const QSqlDatabase& db)
{
    // All tables go into a single LOCK statement. The mode keeps out inserts, updates and deletes
    // of other sessions and a second holder of the same lock, while plain reads go on. It lasts as
    // long as the transaction, so it must be called after one is opened.
    QStringList nomes;
    for (const TabelaTroca& t : tabelasTroca())
        nomes << t.tabela;
    db::exec(db, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(nomes.join(QStringLiteral(", "))));
}

// The fifteen tables, then the complements: every series of files an export writes, in the order
// it writes them.
std::vector<const TabelaTroca*> seriesTroca()
{
    // The elements point into the two lists themselves, which ehComplemento relies on. The
    // position in this order is also the table index in LinhasPorVersao, in agrupa and in
    // assinatura, so all of them must take it from here.
    std::vector<const TabelaTroca*> l;
    for (const TabelaTroca& t : tabelasTroca())
        l.push_back(&t);
    for (const TabelaTroca& t : complementosTroca())
        l.push_back(&t);
    return l;
}

// Goes by address, not by name, because a complement has the same tabela as the table it extends.
// The argument must therefore be the element of the list itself: a copy of a complement would be
// taken for a table.
bool ehComplemento(const TabelaTroca& t)
{
    return &t >= complementosTroca().data() && &t < complementosTroca().data() + complementosTroca().size();
}

// Reads a table's rows of the prefix as the files write them (a complement's: the rows that hold a
// value in any of its columns). With `confere`, a value the files cannot carry stops the read and
// is returned as the fault. Throws db::DbError.
std::optional<FalhaTroca> leTabela(const QSqlDatabase& db, const TabelaTroca& t, const std::vector<TipoValor>& tipos,
                                   const QString& prefixo, bool confere, LinhasTabela& saida)
{
    // A position without a column is selected as NULL so that query column i, value i and type i
    // stay the same index, and posicaoNumero holds for the result as well.
    QStringList colunas;
    for (const QString& c : t.colunas)
        colunas << (c.isEmpty() ? QStringLiteral("NULL") : c);
    QString comValor;
    // A complement skips rows that have nothing in its columns, which keeps its files short.
    // Nothing is lost by it: on import a row without a complement line gets NULLs from
    // Juncao::valoresDe.
    if (ehComplemento(t)) {
        QStringList algum;
        for (const QString& c : colunasComplemento(t))
            algum << c + QStringLiteral(" IS NOT NULL");
        comValor = QStringLiteral(" AND (%1)").arg(algum.join(QStringLiteral(" OR ")));
    }
    // The prefix goes in as a bound LIKE pattern with '!' as escape character, and the users'
    // scratch project is shut out by number even if the prefix matches it. The order stops at the
    // version; lines within a version may come in any order, which is why assinatura sorts them.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1 FROM %2 WHERE NUM_PROPOSTA LIKE ? ESCAPE '!' AND NUM_PROPOSTA <> ?%3 "
                                          "ORDER BY ")
                                   .arg(colunas.join(QStringLiteral(", ")), t.tabela, comValor) +
                               db::ordemBytes(db, QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA")),
                           {db::likePrefixo(prefixo), propostas::kNumProjeto});
    q.setForwardOnly(true);
    // Every series must have this column: it is used as an index without a test, here and in
    // leConjunto.
    const int posVersao = int(t.colunas.indexOf(QStringLiteral("VERSAO_PROPOSTA")));
    while (q.next()) {
        QStringList valores;
        for (int i = 0; i < t.valores(); ++i) {
            // The place of a missing column is filled with a constant, so it has no influence on
            // whether two digests match.
            if (t.colunas.at(i).isEmpty()) {
                valores << kComent;
                continue;
            }
            // Values are turned into file text on the delete's path as well, so that it compares
            // the very same text the export wrote.
            const QString v = textoValor(q.value(i), tipos.at(size_t(i)));
            // Export passes true and stops at the first value it cannot write. The delete passes
            // false: it writes nothing, and a value changed since the export shows up in the
            // digest anyway.
            if (confere && recusaValor(v) != ValorRecusado::Nenhum) {
                FalhaTroca f;
                f.tipo = FalhaTroca::Tipo::ValorNaoTransportavel;
                f.tabela = t.tabela;
                f.coluna = t.colunas.at(i);
                f.proposta = q.value(t.posicaoNumero).toString() + QStringLiteral(" / ") + q.value(posVersao).toString();
                f.valor = v;
                // saida keeps the rows read so far; the caller must drop it when a fault comes
                // back.
                return f;
            }
            valores << v;
        }
        // One entry is added to each list per row, which keeps them parallel.
        saida.versoes.emplace_back(q.value(t.posicaoNumero).toString(), q.value(posVersao).toString());
        saida.linhas << linhaTroca(valores);
    }
    return std::nullopt;
}

// Per version, per table (in export order) the lines of that version.
using LinhasPorVersao = std::map<ChaveVersao, std::vector<QStringList>>;

// Sorts the lines of one series into their versions. tabela is the position in seriesTroca.
// Without `so` every version is taken; with it, versions that are not in the set are left out, so
// a proposal stored under the prefix after the export neither blocks the delete nor takes part in
// it.
void agrupa(LinhasPorVersao& porVersao, size_t tabela, const LinhasTabela& l, const std::set<ChaveVersao>* so = nullptr)
{
    for (qsizetype i = 0; i < l.linhas.size(); ++i) {
        const ChaveVersao& k = l.versoes.at(size_t(i));
        if (so && !so->count(k))
            continue;
        std::vector<QStringList>& destino = porVersao[k];
        // Gives the version a list for every series, also those where it has no lines, and leaves
        // lists already filled untouched.
        destino.resize(seriesTroca().size());
        destino.at(tabela) << l.linhas.at(i);
    }
}

// A digest of a version's lines (of every series, seriesTroca), whatever order the database returns
// them in.
QByteArray assinatura(const std::vector<QStringList>& porTabela)
{
    // The word of each series goes in before its lines, even when there are none, so a line that
    // moves from a table to a complement changes the result. Lines need no separator because they
    // bring their own line end.
    QCryptographicHash h(QCryptographicHash::Sha256);
    const std::vector<const TabelaTroca*> series = seriesTroca();
    for (size_t t = 0; t < series.size(); ++t) {
        // A missing entry counts as a series without lines. A version that vanished is passed as
        // an empty vector and so gets a digest of bare headings, which differs from that of a
        // version with lines.
        QStringList linhas = t < porTabela.size() ? porTabela.at(t) : QStringList();
        linhas.sort();
        h.addData(series.at(t)->palavra.toUtf8());
        h.addData(QByteArrayView("\n"));
        for (const QString& l : linhas)
            h.addData(l.toUtf8());
    }
    return h.result();
}

} // namespace

// Writes the files of a prefix in three stages: read and check, write, sign. chaves and
// assinaturas are filled only after the last file is in place, so an export that ends in a fault
// hands the delete no version at all.
ResultadoExportacao exporta(const QSqlDatabase& db, const QString& pasta, const QString& prefixo)
{
    ResultadoExportacao r;
    r.prefixo = prefixo;
    r.pasta = pasta;
    // Tested before anything else because the prefix goes straight into the query and into the
    // file names.
    if (!prefixoExportacaoValido(prefixo)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PrefixoInvalido;
        f.valor = prefixo;
        r.falha = f;
        return r;
    }
    // Every table (and complement) read and every value checked before anything is written.
    const std::vector<const TabelaTroca*> series = seriesTroca();
    std::vector<LinhasTabela> tabelas;
    try {
        const QHash<QString, TipoValor> tipos = tiposColunas(db);
        for (const TabelaTroca* t : series) {
            LinhasTabela l;
            // Rows are held in memory for all series, so a value that cannot be written in the
            // last table still stops the export before the first file.
            if (auto f = leTabela(db, *t, tiposDe(tipos, *t), prefixo, true, l)) {
                r.falha = f;
                return r;
            }
            tabelas.push_back(std::move(l));
        }
    } catch (const db::DbError& e) {
        r.falha = falhaBanco(e);
        return r;
    }

    QDir dir(pasta);
    // mkpath also creates missing parent folders, so the chosen folder need not exist.
    if (!dir.exists() && !QDir().mkpath(pasta)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PastaInacessivel;
        f.arquivo = pasta;
        r.falha = f;
        return r;
    }
    // Stores the fault in r and returns a copy of it, so that a single return statement both
    // records the fault and ends the export.
    auto naoGravado = [&](const QString& nome) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::ArquivoNaoGravado;
        f.arquivo = nome;
        r.falha = f;
        return r;
    };
    std::vector<EntradaControle> controle;     // every table file written, for the control list
    std::vector<EntradaControle> complementos; // every complement file written, for theirs
    size_t indice = 0;
    for (const TabelaTroca* serie : series) {
        const TabelaTroca& t = *serie;
        const bool complemento = ehComplemento(t);
        const QStringList& daTabela = tabelas.at(indice++).linhas;
        ContagemTabela c;
        // A complement is counted under its own word, since its table name would be the same as
        // that of the table it extends.
        c.tabela = complemento ? t.palavra : t.tabela;
        c.linhas = int(daTabela.size());
        // Full files of limit + 1 lines, then the rest, always written (empty when nothing is left).
        const int porArquivo = t.linhasPorArquivo();
        // Whole division plus one. With 100 lines to a file, no rows give 1 empty file, 99 rows
        // give 1 file, 100 rows give 2 with the second empty, and 250 give 3 with 50 in the last.
        // leConjunto relies on this: a full last file tells it that another one is missing.
        const int arquivos = int(daTabela.size()) / porArquivo + 1;
        for (int n = 1; n <= arquivos; ++n) {
            QByteArray bytes;
            // File n takes rows from (n - 1) * porArquivo up to n * porArquivo, cut at the end of
            // the table: with 250 rows and 100 to a file, file 3 takes rows 200 to 249.
            for (int i = (n - 1) * porArquivo; i < std::min<int>(int(daTabela.size()), n * porArquivo); ++i)
                bytes += *codificaCp1252(daTabela.at(i)); // checked above
            // QSaveFile writes aside and puts the file in place on commit, so a write that fails
            // midway leaves the file of that name as it was.
            QSaveFile arquivo(dir.filePath(t.arquivo(prefixo, n)));
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
                return naoGravado(t.arquivo(prefixo, n));
            (complemento ? complementos : controle).push_back(entradaControle(t.arquivo(prefixo, n), bytes));
        }
        // Counts the closing file too, even when it is empty.
        c.arquivos = arquivos;
        // Files of an earlier export above this one's last would be read as this export's rows.
        for (int n : numerosArquivos(dir, t, prefixo))
            if (n > arquivos)
                QFile::remove(dir.filePath(t.arquivo(prefixo, n)));
        (complemento ? r.complementos : r.tabelas).push_back(c);
    }
    // Last, the control lists: the import tells by them a file that lost whole lines on the way. The
    // complements' list names the tables' list it belongs to, which is written after it: until the
    // tables' list is replaced, an earlier export's stands, which refuses a set half-written by this
    // one, and complements of another export are never read with this one's tables.
    const QByteArray bytesControle = textoControle(controle);
    // Takes the entry from the bytes about to be written, which is why the tables' list is built
    // as text before either list is saved. leConjunto recomputes the entry from the list it finds
    // and requires the same line count and digest.
    complementos.push_back(entradaControle(arquivoControle(prefixo), bytesControle));
    for (const auto& [nome, bytes] : {std::pair(arquivoControleComplementos(prefixo), textoControle(complementos)),
                                      std::pair(arquivoControle(prefixo), bytesControle)}) {
        QSaveFile arquivo(dir.filePath(nome));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
            return naoGravado(nome);
    }
    // What was written of each version, for the delete to tell whether it changed since.
    LinhasPorVersao porVersao;
    // Index i of tabelas is the position in seriesTroca, as the vector was filled in that order.
    for (size_t i = 0; i < tabelas.size(); ++i)
        agrupa(porVersao, i, tabelas.at(i));
    // Both vectors grow together: signature i belongs to key i, and the delete pairs them by
    // index. The map gives the versions in text order of number and version.
    for (const auto& [chave, linhas] : porVersao) {
        r.chaves.push_back(propostas::Chave{chave.first, chave.second});
        r.assinaturas.push_back(assinatura(linhas));
    }
    return r;
}

// Deletes the versions of an export, all or none. It works from the keys and digests in the result
// and does not look at the files again, so it needs the result of an export that succeeded.
ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const ResultadoExportacao& exportacao)
{
    ResultadoExclusao r;
    // The sizes must agree because keys and digests are paired by index below. An export that
    // failed is turned away here as well, with the same kind of fault.
    if (!exportacao.ok() || !prefixoExportacaoValido(exportacao.prefixo) ||
        exportacao.assinaturas.size() != exportacao.chaves.size()) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PrefixoInvalido;
        f.valor = exportacao.prefixo;
        r.falha = f;
        return r;
    }
    const std::vector<TabelaTroca>& tabelas = tabelasTroca();
    // Follows the table being worked on, so that the handler at the end can name it. It lives
    // outside the try block for that reason.
    QString tabelaAtual;
    try {
        // The tables are held against other writers from the check to the end of the delete.
        db::Transaction t(db, kBloqueioTroca);
        if (db::isServer(db))
            travaTabelas(db);
        // Every exported version must still hold exactly what was written of it.
        std::set<ChaveVersao> exportadas;
        // Filters out versions of the prefix that the export did not contain.
        for (const propostas::Chave& k : exportacao.chaves)
            exportadas.emplace(k.numero, k.versao);
        const QHash<QString, TipoValor> tipos = tiposColunas(db);
        LinhasPorVersao agora;
        const std::vector<const TabelaTroca*> series = seriesTroca();
        for (size_t i = 0; i < series.size(); ++i) {
            tabelaAtual = series.at(i)->tabela;
            LinhasTabela l;
            // Without the value check the function has no fault to return, so its result is not
            // looked at.
            leTabela(db, *series.at(i), tiposDe(tipos, *series.at(i)), exportacao.prefixo, false, l);
            agrupa(agora, i, l, &exportadas);
        }
        QStringList alteradas;
        // All versions are compared before giving up, so that the user gets the full list of
        // changed ones at once.
        for (size_t i = 0; i < exportacao.chaves.size(); ++i) {
            const propostas::Chave& k = exportacao.chaves.at(i);
            // A version that is no longer stored has no entry in the map and is compared as one
            // without lines, so it counts as changed.
            const auto achada = agora.find(ChaveVersao(k.numero, k.versao));
            const QByteArray atual = assinatura(achada == agora.end() ? std::vector<QStringList>() : achada->second);
            if (atual != exportacao.assinaturas.at(i))
                alteradas << k.numero + QStringLiteral(" / ") + k.versao;
        }
        if (!alteradas.isEmpty()) {
            FalhaTroca f;
            f.tipo = FalhaTroca::Tipo::VersaoAlterada;
            f.proposta = alteradas.join(QStringLiteral(", "));
            r.falha = f;
            return r; // rolled back: nothing deleted
        }
        // Goes against the export order, in which the header table comes first: rows that depend
        // on others are deleted before them. Complements need no pass of their own, as their
        // columns sit in rows of these same tables.
        for (auto it = tabelas.rbegin(); it != tabelas.rend(); ++it) {
            tabelaAtual = it->tabela;
            ContagemTabela c;
            c.tabela = it->tabela;
            // One statement prepared for the table's keys.
            db::Instrucao apaga(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(it->tabela));
            // Qt gives -1 when the number of affected rows is not known; the lower bound of 0
            // keeps that from reducing the count.
            for (const propostas::Chave& k : exportacao.chaves)
                c.linhas += std::max(0, apaga.executa({k.numero, k.versao}).numRowsAffected());
            r.tabelas.push_back(c);
        }
        t.commit();
    } catch (const db::DbError& e) {
        // By now the transaction has been left without commit, so no deletion stands. The counts
        // of tables already handled are dropped, as they would report rows that are still there.
        r.falha = falhaBanco(e, tabelaAtual);
        r.tabelas.clear();
    }
    return r;
}

namespace {

// A money column of the proposal tables: a price, a line's value or a proposal's total ("VALOR_…"),
// the discount figure of the status aside (a sum of parts, not an amount).
bool colunaDeDinheiro(const QString& coluna)
{
    return coluna.startsWith(QLatin1String("VALOR_")) && coluna != QLatin1String("VALOR_DESCONTO");
}

// Checks and reads one file of a table into the set; with `esperada` (its entry of the control
// list), the file read must hold the lines and the bytes the export wrote.
std::optional<FalhaTroca> leArquivo(const QString& caminho, const QString& nome, const TabelaTroca& t,
                                    const std::vector<TipoValor>& tipos, const EntradaControle* esperada,
                                    ConjuntoTroca& conjunto, std::vector<LinhaTroca>& lidas)
{
    auto falha = [&](FalhaTroca::Tipo tipo, int linha) {
        FalhaTroca f;
        f.tipo = tipo;
        f.arquivo = nome;
        f.linha = linha;
        f.tabela = t.tabela;
        return f;
    };
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return falha(FalhaTroca::Tipo::ArquivoIlegivel, 0);
    const QByteArray bytes = arquivo.readAll();
    // The totals are raised before any check, so they include a file that is then refused.
    conjunto.bytes += bytes.size();
    ++conjunto.arquivos;
    const TextoLido texto = decodificaCp1252(bytes);
    if (texto.falha != FalhaCodificacao::Nenhuma)
        return falha(FalhaTroca::Tipo::Codificacao, int(bytes.left(texto.posicao).count('\n')) + 1);
    const QString& s = texto.texto;
    qsizetype inicio = 0;
    int numeroLinha = 0;
    // An empty file has no round here and yields no lines, which is right for the closing file of
    // a full table. A last line without its ending is refused, since then no CR is found.
    while (inicio < s.size()) {
        ++numeroLinha;
        // Both searches start at the beginning of the line, so the first LF must directly follow
        // the first CR. In "a", CR, "b", CR, LF the CR is at 1 and the LF at 4, and the line is
        // refused; in "a", LF, "b", CR, LF the LF at 1 comes before the CR at 3, with the same
        // outcome.
        const qsizetype cr = s.indexOf(QLatin1Char('\r'), inicio);
        const qsizetype lf = s.indexOf(QLatin1Char('\n'), inicio);
        // The line must end in CR LF, with no lone CR or LF inside.
        if (cr < 0 || lf != cr + 1)
            return falha(FalhaTroca::Tipo::FimDeLinha, numeroLinha);
        const QString linha = s.mid(inicio, cr - inicio);
        inicio = lf + 1;
        const QStringList valores = valoresLinha(linha);
        // Required before the loop below, which takes values by position without a bounds test of
        // its own.
        if (valores.size() != t.valores()) {
            FalhaTroca f = falha(FalhaTroca::Tipo::NumeroDeValores, numeroLinha);
            f.valor = QString::number(valores.size());
            return f;
        }
        // Each line keeps the file and line number it came from, so that the later checks of
        // leConjunto can still point to it.
        LinhaTroca l;
        l.arquivo = nome;
        l.linha = numeroLinha;
        for (int i = 0; i < t.valores(); ++i) {
            // A position without a column is kept as read, so value positions go on matching
            // t.colunas. importa leaves it out when it builds the insert.
            if (t.colunas.at(i).isEmpty()) {
                l.valores << valores.at(i);
                continue;
            }
            const auto v = leValor(valores.at(i), tipos.at(size_t(i)));
            if (!v) {
                FalhaTroca f = falha(FalhaTroca::Tipo::ValorIlegivel, numeroLinha);
                f.coluna = t.colunas.at(i);
                f.valor = valores.at(i);
                return f;
            }
            // Money is kept within the program's limit, here as on every road that stores it.
            if (colunaDeDinheiro(t.colunas.at(i)) && !v->isNull()) {
                // Goes through Decimal because the limit is defined on decimal amounts. A number
                // that has no Decimal form is refused as well, and an empty amount is not tested.
                const std::optional<Decimal> d = Decimal::deDouble(v->toDouble());
                if (!d || precos::alemDoLimite(*d)) {
                    FalhaTroca f = falha(FalhaTroca::Tipo::ValorAlemDoLimite, numeroLinha);
                    f.coluna = t.colunas.at(i);
                    f.valor = valores.at(i);
                    return f;
                }
            }
            l.valores << *v;
        }
        lidas.push_back(std::move(l));
    }
    // Lines that read well are no proof: a file cut at a line's end reads as a shorter one.
    if (esperada) {
        // Computed from the raw bytes by the function the export used. It comes after the parsing
        // so that a damaged line is reported with its own number where possible, not just as a
        // file that differs. Without a control list esperada is null and this step falls away.
        const EntradaControle lida = entradaControle(nome, bytes);
        if (lida.linhas != esperada->linhas || lida.resumo != esperada->resumo) {
            FalhaTroca f = falha(FalhaTroca::Tipo::ArquivoAlterado, 0);
            f.valor = QString::number(lida.linhas);
            f.detalhe = QString::number(esperada->linhas);
            return f;
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

// A key value as the database compares it: numbers by value ("1" and "1,0" are one line).
QString textoChave(const QVariant& v)
{
    // 17 significant digits are enough to tell any two different doubles apart, so two keys become
    // one text only if their numbers are equal.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

// Where a key was first read.
struct Origem {
    QString arquivo;
    int linha = 0;
};

} // namespace

// Reads and checks the complete set of a prefix, for all its proposal numbers, without changing
// the database; only the column types are asked of it, and a db::DbError from that goes to the
// caller. The order is: header file present, tables' control list, tables in export order,
// complements' list, complements. The first fault ends the reading and is left in r.falha.
LeituraTroca leConjunto(const QSqlDatabase& db, const QString& pasta, const QString& prefixo)
{
    LeituraTroca r;
    r.conjunto.prefixo = prefixo;
    const QDir dir(pasta);
    const TabelaTroca& cabecalho = tabelasTroca().front();
    const TabelaTroca* linhasProposta = tabelaTroca(QStringLiteral("LINHA_PROPOSTA"));
    // Tested ahead of everything so that a wrong folder or prefix is told plainly, with the full
    // path, and not as a gap in a table.
    if (!QFileInfo::exists(dir.filePath(cabecalho.arquivo(prefixo, 1)))) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PrimeiroArquivoAusente;
        f.arquivo = QDir::toNativeSeparators(dir.filePath(cabecalho.arquivo(prefixo, 1)));
        r.falha = f;
        return r;
    }
    // The export's control list, when the set carries one: every file it names is there and no other
    // table file of the prefix; each file's lines and bytes are compared as it is read.
    std::map<QString, EntradaControle> controle;
    const QString nomeControle = arquivoControle(prefixo);
    // Without the list controle stays empty and no file is compared with a count or digest. The
    // numbering and full-file rules further down still apply, and the flag is passed on to the
    // import's result.
    r.conjunto.semContagem = !QFileInfo::exists(dir.filePath(nomeControle));
    QByteArray bytesControle;
    if (!r.conjunto.semContagem) {
        FalhaTroca f;
        f.arquivo = nomeControle;
        QFile arquivo(dir.filePath(nomeControle));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            f.tipo = FalhaTroca::Tipo::ArquivoIlegivel;
            r.falha = f;
            return r;
        }
        // Kept beyond this block: the complements' list is matched against exactly these bytes
        // later.
        bytesControle = arquivo.readAll();
        const LeituraControle lista = leControle(bytesControle, prefixo);
        if (lista.linhaRuim > 0) {
            f.tipo = FalhaTroca::Tipo::ControleIlegivel;
            f.linha = lista.linhaRuim;
            r.falha = f;
            return r;
        }
        // Assigns and tests in one step: an empty result leaves r.falha unset and the reading goes
        // on.
        if ((r.falha = confereListados(dir, prefixo, tabelasTroca(), lista, nomeControle, QString(), controle)))
            return r;
    }
    // The complements, after the tables: read when their control list is there, which must name the
    // tables' list as it is (complements left by another export of the prefix are not this set's).
    // Without the list and without complement files, the set was written before they existed, or
    // by an installation that does not know them: marked semComplementos.
    const auto verificaComplementos = [&]() -> bool {
        // Returns false when it has put a fault in r, true when reading may go on. True does not
        // mean that there are complements: semComplementos is cleared at the very end, after every
        // check has passed.
        const QString nome = arquivoControleComplementos(prefixo);
        FalhaTroca f;
        f.arquivo = nome;
        QFile arquivo(dir.filePath(nome));
        // With no list to vouch for them, complement files in the folder are refused rather than
        // ignored, as leaving them out would drop their values without a word.
        if (!arquivo.exists()) {
            for (const TabelaTroca& t : complementosTroca())
                for (int n : numerosArquivos(dir, t, prefixo)) {
                    f.tipo = FalhaTroca::Tipo::ArquivoNaoListado;
                    f.arquivo = t.arquivo(prefixo, n);
                    f.tabela = t.tabela;
                    f.detalhe = nome;
                    r.falha = f;
                    return false;
                }
            return true;
        }
        if (!arquivo.open(QIODevice::ReadOnly)) {
            f.tipo = FalhaTroca::Tipo::ArquivoIlegivel;
            r.falha = f;
            return false;
        }
        const LeituraControle lista = leControle(arquivo.readAll(), prefixo, true);
        if (lista.linhaRuim > 0) {
            f.tipo = FalhaTroca::Tipo::ControleIlegivel;
            f.linha = lista.linhaRuim;
            r.falha = f;
            return false;
        }
        // The entry is recomputed from the tables' list as read and must match in name, line count
        // and digest. If the set has no tables' list at all, its complements cannot be tied to it
        // and are refused.
        const EntradaControle tabelas = entradaControle(nomeControle, bytesControle);
        const bool desteConjunto =
            !r.conjunto.semContagem && std::any_of(lista.entradas.begin(), lista.entradas.end(), [&](const EntradaControle& e) {
                return e.arquivo == nomeControle && e.linhas == tabelas.linhas && e.resumo == tabelas.resumo;
            });
        if (!desteConjunto) {
            f.tipo = FalhaTroca::Tipo::ComplementosDeOutroConjunto;
            f.detalhe = nomeControle;
            r.falha = f;
            return false;
        }
        // The tables' list is excluded because its entry here serves only for the match above; it
        // is not a complement file to be read.
        if ((r.falha = confereListados(dir, prefixo, complementosTroca(), lista, nome, nomeControle, controle)))
            return false;
        r.conjunto.semComplementos = false;
        return true;
    };
    const QHash<QString, TipoValor> tipos = tiposColunas(db);
    for (const TabelaTroca& c : complementosTroca()) {
        // Keeps a row of NULLs for each complement, in the order of colunasComplemento, which is
        // also the order in which juncoesDe adds the columns. They carry the column's type so that
        // a row without a complement line binds the same types as one that has it.
        QVariantList& nulos = r.conjunto.nulosDosComplementos[c.palavra];
        for (const QString& coluna : colunasComplemento(c))
            switch (tipos.value(c.tabela + QLatin1Char('.') + coluna, TipoValor::Texto)) {
            case TipoValor::Numero: nulos << QVariant(QMetaType(QMetaType::Double)); break;
            case TipoValor::Data: nulos << QVariant(QMetaType(QMetaType::QDateTime)); break;
            case TipoValor::Texto: nulos << QVariant(QMetaType(QMetaType::QString)); break;
            }
    }
    std::set<QString> versoes; // the versions that have a header
    std::set<QString> itens;   // the lines the set holds: number, version, line
    // The order of the series matters: the header table fills versoes and LINHA_PROPOSTA fills
    // itens, and the lines of later series are checked against both. A table that refers to items
    // must come after LINHA_PROPOSTA, or all its lines would be refused.
    for (const TabelaTroca* serie : seriesTroca()) {
        const TabelaTroca& t = *serie;
        const bool complemento = ehComplemento(t);
        // Done once, on reaching the first complement. By then the tables have been read, so a
        // fault in them is told before one in the complements.
        if (complemento && &t == &complementosTroca().front()) {
            if (!verificaComplementos())
                return r;
        }
        // Complements stand at the end of the series, so leaving the loop here skips nothing else.
        if (complemento && r.conjunto.semComplementos)
            break;
        const std::vector<TipoValor> tiposTabela = tiposDe(tipos, t);
        const int posVersao = int(t.colunas.indexOf(QStringLiteral("VERSAO_PROPOSTA")));
        // Not used for lines of the header table; every other series must have the column, since
        // it serves as an index below.
        const int posLinha = int(t.colunas.indexOf(QStringLiteral("LINHA_PROPOSTA")));
        std::vector<int> posChave;
        // Positions in the order of t.chave, so partes lists the key in that order and position c
        // also gives the column name for a fault.
        for (const QString& c : t.chave)
            posChave.push_back(int(t.colunas.indexOf(c)));
        QHash<QString, Origem> chaves; // the keys read so far of this table
        // Reads number and version from the line's values, so it must be called before the line is
        // moved into the set.
        auto falhaLinha = [&](FalhaTroca::Tipo tipo, const LinhaTroca& l) {
            FalhaTroca f;
            f.tipo = tipo;
            f.arquivo = l.arquivo;
            f.linha = l.linha;
            f.tabela = t.tabela;
            f.proposta = l.valores.at(t.posicaoNumero).toString() + QStringLiteral(" / ") +
                         l.valores.at(posVersao).toString();
            return f;
        };
        // Every export writes file 1 of each table and numbers the rest without a gap.
        const std::vector<int> numeros = numerosArquivos(dir, t, prefixo);
        // Runs one round more than there are files, which matters only when there are none: then
        // file 1 is missing. Otherwise file i must have number i + 1: with files 1, 2 and 4 the
        // third round expects 3 and names it as absent.
        for (size_t i = 0; i < numeros.size() + 1; ++i) {
            const int esperado = int(i) + 1;
            if (i == numeros.size() ? i == 0 : numeros.at(i) != esperado) {
                FalhaTroca f;
                f.tipo = FalhaTroca::Tipo::ArquivoAusente;
                f.arquivo = t.arquivo(prefixo, esperado);
                f.tabela = t.tabela;
                r.falha = f;
                return r;
            }
        }
        for (size_t i = 0; i < numeros.size(); ++i) {
            const int n = numeros.at(i);
            const bool ultimo = i + 1 == numeros.size();
            const QString nome = t.arquivo(prefixo, n);
            std::vector<LinhaTroca> lidas;
            const auto listada = controle.find(nome);
            // A file without an entry gets a null pointer and is read without comparison. That
            // happens only without a control list, since confereListados has already refused
            // unlisted files.
            if (auto f = leArquivo(dir.filePath(nome), nome, t, tiposTabela,
                                   listada == controle.end() ? nullptr : &listada->second, r.conjunto, lidas)) {
                r.falha = f;
                return r;
            }
            // Every file but the last is full, and a full last one is followed by an empty file.
            if (!ultimo && int(lidas.size()) != t.linhasPorArquivo()) {
                FalhaTroca f;
                f.tipo = FalhaTroca::Tipo::ArquivoIncompleto;
                f.arquivo = nome;
                // The count of lines read is also the number of the last line, which the message
                // shows as the place where the file ends.
                f.linha = int(lidas.size());
                f.tabela = t.tabela;
                f.valor = QString::number(t.linhasPorArquivo());
                r.falha = f;
                return r;
            }
            // Follows from how exporta counts its files: with 100 lines to a file, a table of 200
            // rows has a third, empty file. If file 2 is the last and holds 100 lines, file 3 was
            // lost; this is noticed even without a control list.
            if (ultimo && int(lidas.size()) == t.linhasPorArquivo()) {
                FalhaTroca f;
                f.tipo = FalhaTroca::Tipo::ArquivoAusente;
                f.arquivo = t.arquivo(prefixo, n + 1);
                f.tabela = t.tabela;
                r.falha = f;
                return r;
            }
            for (LinhaTroca& l : lidas) {
                const QString numero = l.valores.at(t.posicaoNumero).toString();
                const QString versao = l.valores.at(posVersao).toString();
                QStringList partes;
                for (size_t c = 0; c < posChave.size(); ++c) {
                    const QVariant& v = l.valores.at(posChave.at(c));
                    // An empty number or date is NULL, which no key column takes (an empty text is a text).
                    if (v.isNull()) {
                        FalhaTroca f = falhaLinha(FalhaTroca::Tipo::ChaveVazia, l);
                        f.coluna = t.chave.at(qsizetype(c));
                        r.falha = f;
                        return r;
                    }
                    partes << textoChave(v);
                }
                // The separator keeps composite keys apart, as in chaveVersao. The text serves for
                // comparing only; the message joins the parts with " / ".
                const QString chave = partes.join(QLatin1Char('\x1f'));
                // Complements are filed under their word, in a map of their own, because their
                // table name is already taken by the table. importa finds the lines by the same
                // names.
                std::vector<LinhaTroca>& destino = complemento ? r.conjunto.complementos[numero][t.palavra]
                                                               : r.conjunto.porNumero[numero][t.tabela];
                // Header lines are treated unlike the rest: a repeated version is not a fault, the
                // later line replaces the earlier one in its place. Their keys are therefore not
                // put into chaves.
                if (t.tabela == cabecalho.tabela) {
                    versoes.insert(chaveVersao(numero, versao));
                    // The last line of a version is its header.
                    auto igual = std::find_if(destino.begin(), destino.end(), [&](const LinhaTroca& o) {
                        return o.valores.at(posVersao).toString() == versao;
                    });
                    if (igual != destino.end()) {
                        *igual = std::move(l);
                        continue;
                    }
                } else {
                    // The header table has been read in full by now, so a version missing from
                    // versoes has no header in any file.
                    if (!versoes.count(chaveVersao(numero, versao))) {
                        r.falha = falhaLinha(FalhaTroca::Tipo::VersaoSemCabecalho, l);
                        return r;
                    }
                    // chaves lives for all files of the table, so a repetition is found also when
                    // the two lines are in different files.
                    const auto antes = chaves.constFind(chave);
                    if (antes != chaves.constEnd()) {
                        FalhaTroca f = falhaLinha(FalhaTroca::Tipo::ChaveRepetida, l);
                        f.valor = partes.join(QStringLiteral(" / "));
                        f.detalhe = QStringLiteral("%1, linha %2").arg(antes->arquivo).arg(antes->linha);
                        f.origemArquivo = antes->arquivo;
                        f.origemLinha = antes->linha;
                        r.falha = f;
                        return r;
                    }
                    chaves.insert(chave, Origem{l.arquivo, l.linha});
                    // Joins number, version and line. The line goes through textoChave so that "1"
                    // and "1,0" mean the same item here as in the database.
                    const QString item = chaveVersao(chaveVersao(numero, versao), textoChave(l.valores.at(posLinha)));
                    // Compared by address: a complement of LINHA_PROPOSTA has the same table name
                    // but is another element, so its lines take the other branch and must refer to
                    // an item already read.
                    if (&t == linhasProposta) {
                        itens.insert(item);
                    } else if (!itens.count(item)) {
                        FalhaTroca f = falhaLinha(FalhaTroca::Tipo::ItemSemLinha, l);
                        f.valor = textoChave(l.valores.at(posLinha));
                        r.falha = f;
                        return r;
                    }
                }
                // The line is moved last, after every check and fault that still reads its values.
                destino.push_back(std::move(l));
            }
        }
    }
    return r;
}

namespace {

// Versions in rising order: by number when both are numbers ("2" before "10").
void ordenaVersoes(QStringList& versoes)
{
    // Two spellings of the same number, such as "1" and "01", fall through to text order, so the
    // result does not depend on the order in which they arrived.
    std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) {
        bool na = false, nb = false;
        const int ia = a.toInt(&na), ib = b.toInt(&nb);
        if (na && nb && ia != ib)
            return ia < ib;
        return a < b;
    });
}


// A digest of every stored row of `numero` in the fifteen tables, every column by name, whatever
// order the database returns rows and columns in.
QByteArray assinaturaGuardada(const QSqlDatabase& db, const QString& numero)
{
    // Reads with SELECT * so that a change in a column the files do not carry is noticed as well.
    // It serves to compare two moments of the database within one import and is not comparable
    // with assinatura, which works on file lines.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const TabelaTroca& t : tabelasTroca()) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ?").arg(t.tabela), {numero});
        q.setForwardOnly(true);
        QStringList linhas;
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList campos;
            // Each field is name, separator, value; a NULL gets a mark of its own so that it
            // differs from an empty text. The fields are sorted because the row is to be the same
            // whatever the order of the table's columns.
            for (int i = 0; i < r.count(); ++i)
                campos << r.fieldName(i).toUpper() + QLatin1Char('\x1e') +
                              (r.isNull(i) ? QStringLiteral("\x1d") : r.value(i).toString());
            campos.sort();
            linhas << campos.join(QLatin1Char('\x1f'));
        }
        linhas.sort();
        h.addData(t.tabela.toUtf8());
        h.addData(QByteArrayView("\n"));
        for (const QString& l : linhas) {
            h.addData(l.toUtf8());
            h.addData(QByteArrayView("\n"));
        }
    }
    return h.result();
}

// The clients and contacts the stored versions of `numero` name that CLIENTES and CONTATO lack,
// each once, sorted.
void ausentes(const QSqlDatabase& db, const QString& numero, ResultadoImportacao& r)
{
    {
        // importa calls this after its inserts, so the versions looked at are the ones just
        // brought in. Proposals with an empty or NULL client name are not reported.
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT P.NOME_FANTASIA FROM PROPOSTA P WHERE P.NUM_PROPOSTA = ? AND "
                                              "P.NOME_FANTASIA IS NOT NULL AND P.NOME_FANTASIA <> '' AND NOT EXISTS "
                                              "(SELECT 1 FROM CLIENTES C WHERE C.NOME_FANTASIA = P.NOME_FANTASIA)"),
                               {numero});
        while (q.next())
            r.clientesAusentes << q.value(0).toString().trimmed();
    }
    // A contact counts as present only if client, name and department all agree, so the same
    // person under another department is listed.
    QSqlQuery q = db::exec(db,
                 QStringLiteral("SELECT P.CONTATO, P.DEPTO, P.NOME_FANTASIA FROM PROPOSTA P WHERE P.NUM_PROPOSTA = ? "
                                "AND P.CONTATO IS NOT NULL AND P.CONTATO <> '' AND NOT EXISTS (SELECT 1 FROM CONTATO C "
                                "WHERE C.NOME_FANTASIA = P.NOME_FANTASIA AND C.CONTATO = P.CONTATO AND "
                                "C.DEPTO = P.DEPTO)"),
                 {numero});
    while (q.next()) {
        // The entry reads as contact, department in brackets if there is one, then the client's
        // name after a comma.
        const QString depto = q.value(1).toString().trimmed();
        r.contatosAusentes << q.value(0).toString().trimmed() +
                                  (depto.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(depto)) +
                                  QStringLiteral(", ") + q.value(2).toString().trimmed();
    }
    // Several versions of a proposal usually name the same client, so repetitions are removed
    // here, after the spaces have been trimmed.
    for (QStringList* l : {&r.clientesAusentes, &r.contatosAusentes}) {
        l->removeDuplicates();
        l->sort();
    }
}

// A complement joined to the rows of its table: its columns, filled from its line of the same key
// (typed NULLs when it has none).
struct Juncao {
    // The lines in porChave are pointers into the ConjuntoTroca, which must stay alive and
    // unchanged as long as the Juncao is in use.
    std::vector<int> posicoesChave;                 // of the key in the table's lines
    QHash<QString, const LinhaTroca*> porChave;     // the complement's lines by key
    int valoresChave = 0;                           // the key's columns in a complement line
    QVariantList nulos;

    QVariantList valoresDe(const LinhaTroca& l) const
    {
        // The key text must be built exactly as in juncoesDe, with the same column order,
        // textoChave and separator; any difference would make each lookup miss and turn the values
        // into NULLs without a fault.
        QStringList partes;
        for (int p : posicoesChave)
            partes << textoChave(l.valores.at(p));
        const LinhaTroca* c = porChave.value(partes.join(QLatin1Char('\x1f')));
        // A complement line starts with its key columns, which the table row already has; mid
        // leaves just the values that follow them.
        return c ? c->valores.mid(valoresChave) : nulos;
    }
};

// The complements of `tab` the set carries for `numero`, their columns added to `colunas`.
std::vector<Juncao> juncoesDe(const TabelaTroca& tab, const ConjuntoTroca& conjunto, const QString& numero,
                              QStringList& colunas)
{
    // Adds columns to `colunas` in the same order in which it adds joins to the result. importa
    // appends the values join by join, so the two orders must stay equal or values would land in
    // the wrong columns.
    std::vector<Juncao> l;
    if (conjunto.semComplementos)
        return l;
    const auto doNumero = conjunto.complementos.find(numero);
    for (const TabelaTroca& c : complementosTroca()) {
        if (c.tabela != tab.tabela)
            continue;
        Juncao j;
        j.valoresChave = int(c.chave.size());
        for (const QString& k : c.chave)
            j.posicoesChave.push_back(int(tab.colunas.indexOf(k)));
        colunas << colunasComplemento(c);
        // If the set has no typed NULLs for this complement, plain ones of the same number are
        // used, so that the row still has as many values as columns.
        j.nulos = conjunto.nulosDosComplementos.count(c.palavra) ? conjunto.nulosDosComplementos.at(c.palavra)
                                                                  : QVariantList(colunasComplemento(c).size());
        // A number without lines in this complement leaves porChave empty, and each of its rows
        // then gets the NULLs.
        if (doNumero != conjunto.complementos.end())
            if (const auto linhas = doNumero->second.find(c.palavra); linhas != doNumero->second.end())
                for (const LinhaTroca& linha : linhas->second) {
                    QStringList partes;
                    for (int i = 0; i < j.valoresChave; ++i)
                        partes << textoChave(linha.valores.at(i));
                    j.porChave.insert(partes.join(QLatin1Char('\x1f')), &linha);
                }
        l.push_back(std::move(j));
    }
    return l;
}

// What the imported lines of a manual editor (the lines whose price rests on charges of their own)
// of `numero` hold against what the build-up sheet gives them: those that came without their own
// charges (a set without complements), and those whose stored price is not the sheet's. A line
// whose stored figures cannot be priced is left to the sheet to say.
void precosImportados(const QSqlDatabase& db, const QString& numero, bool semComplementos, ResultadoImportacao& r)
{
    // The rows are collected and the query is closed before any line is priced, because the
    // pricing below runs on the same connection.
    std::vector<QSqlRecord> linhas;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY ") +
                                       db::ordemBytes(db, QStringLiteral("VERSAO_PROPOSTA")) +
                                       QStringLiteral(", LINHA_PROPOSTA"),
                               {numero});
        // Filtered here and not in the SQL, since which selection types belong to the editor is
        // decided by regraDaLinha.
        while (q.next())
            if (precos::regraDaLinha(q.value(QStringLiteral("TIPO_SELECAO")).toString()) == precos::RegraPreco::Editor)
                linhas.push_back(q.record());
    }
    for (const QSqlRecord& l : linhas) {
        const LinhaImportada li{l.value(QStringLiteral("VERSAO_PROPOSTA")).toString(),
                                l.value(QStringLiteral("LINHA_PROPOSTA")).toInt()};
        // A line can land in both lists: without its own charges, the sheet may well arrive at
        // another price.
        if (semComplementos)
            r.semEncargosProprios.push_back(li);
        // The two exceptions caught concern one line and are passed over so that it does not undo
        // the import. Other exceptions go up to importa, whose transaction is then left without
        // commit.
        try {
            const std::optional<precos::PrecoLinha> p = precos::precoDasLinhasGuardadas(db, numero, li.versao, li.linha);
            const QVariant guardado = l.value(QStringLiteral("VALOR_UNITARIO"));
            // Both sides go from double to Decimal, so they are rounded alike and a difference
            // from representation alone is not reported. A stored NULL counts as another price; no
            // result from the sheet counts as nothing to report.
            if (p && (guardado.isNull() || Decimal::deDouble(guardado.toDouble()) != Decimal::deDouble(p->total.paraDouble())))
                r.outroPreco.push_back({li, guardado, p->total});
        } catch (const precos::PrecoForaDoAlcance&) {
        } catch (const db::DataError&) {
        }
    }
}

// Whether the set's complements carry a column of `tabela`.
bool levadaPorComplemento(const QString& tabela, const QString& coluna)
{
    for (const TabelaTroca& c : complementosTroca())
        if (c.tabela == tabela && colunasComplemento(c).contains(coluna))
            return true;
    return false;
}

// What overwriting `numero` with the lines `doArquivo` (and the complements, unless
// `semComplementos`) deletes, as stored now.
Sobregravacao leSobregravacao(const QSqlDatabase& db, const QString& numero,
                              const std::map<QString, std::vector<LinhaTroca>>& doArquivo, bool semComplementos)
{
    // Runs twice in one import, first for the question and again under lock, and importa compares
    // the two results as a whole. Its content must therefore depend on the stored rows and the set
    // alone, not on the order in which the database returns them.
    Sobregravacao s;
    s.numero = numero;
    const QString kVersao = QStringLiteral("VERSAO_PROPOSTA");
    // The versions brought in are taken from the header lines, as no other line exists in the set
    // without one.
    if (const auto cab = doArquivo.find(QStringLiteral("PROPOSTA")); cab != doArquivo.end()) {
        const int pos = int(tabelaTroca(QStringLiteral("PROPOSTA"))->colunas.indexOf(kVersao));
        for (const LinhaTroca& l : cab->second)
            if (!s.trazidas.contains(l.valores.at(pos).toString()))
                s.trazidas << l.valores.at(pos).toString();
    }
    ordenaVersoes(s.trazidas);
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero});
        while (q.next())
            s.guardadas << q.value(0).toString();
    }
    ordenaVersoes(s.guardadas);
    s.guardado = assinaturaGuardada(db, numero); // also of rows whose version has no header
    if (s.guardadas.isEmpty())
        return s; // nothing to overwrite
    QHash<QString, int> linhasDe;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT VERSAO_PROPOSTA, COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                              "GROUP BY VERSAO_PROPOSTA"),
                               {numero});
        while (q.next())
            linhasDe.insert(q.value(0).toString(), q.value(1).toInt());
    }
    // Stored versions that the files do not bring: with 1, 2 and 3 stored and 2, 3 and 4 in the
    // files, version 1 is lost. A version without lines is listed with a count of 0.
    for (const QString& v : std::as_const(s.guardadas))
        if (!s.trazidas.contains(v))
            s.perdidas.emplace_back(v, linhasDe.value(v));
    // The stored values of the columns the files do not carry, in the versions they bring back.
    for (const TabelaTroca& t : tabelasTroca()) {
        // The columns come from the table as it is in this database, so a column added to it later
        // is reported without a change here. Columns of a complement count as missing when the set
        // came without complements.
        const QSqlRecord r = db::tableRecord(db, t.tabela);
        QStringList faltam;
        for (int i = 0; i < r.count(); ++i) {
            const QString coluna = r.fieldName(i).toUpper();
            if (!t.colunas.contains(coluna) && (semComplementos || !levadaPorComplemento(t.tabela, coluna)))
                faltam << coluna;
        }
        if (faltam.isEmpty())
            continue;
        // One counter per missing column, by the same index. In the query the version is column 0,
        // so column i of faltam is value i + 1.
        std::vector<int> cheias(size_t(faltam.size()), 0);
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT VERSAO_PROPOSTA, %1 FROM %2 WHERE NUM_PROPOSTA = ?")
                                   .arg(faltam.join(QStringLiteral(", ")), t.tabela),
                               {numero});
        while (q.next()) {
            // Versions that do not come back are already told as lost, so their values are not
            // counted a second time here.
            if (!s.trazidas.contains(q.value(0).toString()))
                continue;
            // Blank text is treated like NULL: losing it is no loss worth a warning.
            for (int i = 0; i < faltam.size(); ++i)
                if (!q.value(i + 1).isNull() && !q.value(i + 1).toString().trimmed().isEmpty())
                    ++cheias[size_t(i)];
        }
        for (int i = 0; i < faltam.size(); ++i)
            if (cheias[size_t(i)] > 0)
                s.vazias.emplace_back(t.tabela + QLatin1Char('.') + faltam.at(i), cheias[size_t(i)]);
    }
    return s;
}

} // namespace

// Builds the question in up to three parts: what is replaced, which versions are lost, which
// columns come back empty. The last two appear only when there is something to tell. Singular and
// plural have complete sentences of their own because verb, article and participle all change with
// the number.
Mensagem Sobregravacao::pergunta() const
{
    const bool uma = guardadas.size() == 1, trazUma = trazidas.size() == 1;
    Mensagem texto =
        Mensagem(uma ? (trazUma ? "Será excluída a versão %1 da proposta %2 gravada aqui, e gravada a versão %3 dos "
                                  "arquivos."
                                : "Será excluída a versão %1 da proposta %2 gravada aqui, e gravadas as versões %3 dos "
                                  "arquivos.")
                     : (trazUma ? "Serão excluídas as versões %1 da proposta %2 gravadas aqui, e gravada a versão %3 dos "
                                  "arquivos."
                                : "Serão excluídas as versões %1 da proposta %2 gravadas aqui, e gravadas as versões %3 "
                                  "dos arquivos."))
            .parte(enumeracao(guardadas))
            .arg(numero)
            .parte(enumeracao(trazidas));
    if (!perdidas.empty()) {
        std::vector<Mensagem> l;
        for (const auto& [versao, n] : perdidas)
            l.push_back(n == 1 ? Mensagem("%1 (1 linha)").arg(versao) : Mensagem("%1 (%2 linhas)").arg(versao).arg(n));
        // The text so far is wrapped as the first part of a new message, which keeps it a Mensagem
        // with its values and not a finished string.
        texto = Mensagem("%1 %2").parte(texto).parte(
            Mensagem(perdidas.size() == 1 ? "Os arquivos não trazem de volta a versão %1: ela se perde."
                                          : "Os arquivos não trazem de volta as versões %1: elas se perdem.")
                .parte(enumeracao(l)));
    }
    if (!vazias.empty()) {
        std::vector<Mensagem> l;
        for (const auto& [coluna, n] : vazias)
            l.push_back(n == 1 ? Mensagem("%1 (1 registro)").arg(coluna) : Mensagem("%1 (%2 registros)").arg(coluna).arg(n));
        texto = Mensagem("%1\n\n%2").parte(texto).parte(
            Mensagem("Os arquivos não levam estas colunas (comentários, datas das linhas e outras), que voltam vazias: "
                     "%1.")
                .parte(enumeracao(l)));
    }
    return Mensagem("%1\n\n%2").parte(Mensagem("Proposta já existe. Sobregravar ?")).parte(texto);
}

namespace {

// Shows a NULL as the default Decimal, and a number without a Decimal form as the plain text of
// the stored value, so there is something to show in each case.
QString textoPreco(const QVariant& v)
{
    const std::optional<Decimal> d = v.isNull() ? Decimal() : Decimal::deDouble(v.toDouble());
    return d ? numero::quantia(*d, 2) : v.toString();
}

Mensagem itemDaVersao(const LinhaImportada& l)
{
    return Mensagem("item %1 (versão %2)").arg(l.linha).arg(l.versao);
}

} // namespace

// Joins up to two independent notes on the lines priced by hand: those without charges of their
// own, and those that the sheet prices differently. No value means that neither list has an entry,
// so there is nothing to show.
std::optional<Mensagem> ResultadoImportacao::avisoPrecos() const
{
    std::vector<Mensagem> partes;
    if (!semEncargosProprios.empty()) {
        std::vector<Mensagem> l;
        for (const LinhaImportada& i : semEncargosProprios)
            l.push_back(itemDaVersao(i));
        partes.push_back(Mensagem("Os arquivos não trazem os percentuais próprios das linhas de proposta manual (foram "
                                  "exportados por uma versão anterior), que ficam com os percentuais da proposta: %1.")
                             .parte(enumeracao(l)));
    }
    if (!outroPreco.empty()) {
        std::vector<Mensagem> l;
        for (const PrecoDaPlanilha& p : outroPreco)
            l.push_back(Mensagem("%1: gravado %2, pela planilha %3")
                            .parte(itemDaVersao(p.linha))
                            .arg(textoPreco(p.guardado))
                            .arg(numero::quantia(p.planilha, 2)));
        partes.push_back(Mensagem(l.size() == 1 ? "A Composição de Preços dará a este item outro preço que o gravado: %1."
                                                : "A Composição de Preços dará a estes itens outro preço que o gravado: %1.")
                             .parte(enumeracao(l)));
    }
    if (partes.empty())
        return std::nullopt;
    return partes.size() == 1 ? partes.front() : Mensagem("%1 %2").parte(partes[0]).parte(partes[1]);
}

// Reads the set from the folder, then hands it to the overload that works on a set in memory.
// Nothing is written to the database in this part.
ResultadoImportacao importa(const QSqlDatabase& db, const QString& pasta, const QString& numero,
                            const ConfirmaSobregravar& confirmaSobregravar)
{
    ResultadoImportacao r;
    // Refused before the folder is looked at. The other overload repeats the test because it can
    // also be called directly.
    if (numero == propostas::kNumProjeto) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::ProjetoDoUsuario;
        f.valor = numero;
        r.falha = f;
        return r;
    }
    // The set is looked up under the first three characters of the number, so a shorter number is
    // refused. A set written under a shorter prefix has to be read with leConjunto and passed to
    // the other overload.
    const QString prefixo = numero.left(3);
    if (prefixo.size() < 3 || !std::all_of(prefixo.begin(), prefixo.end(), letraOuDigito)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::NumeroInvalido;
        f.valor = numero;
        r.falha = f;
        return r;
    }
    LeituraTroca leitura;
    try {
        // Reading the column types can throw, and callers of importa expect a fault in the result
        // and no exception.
        leitura = leConjunto(db, pasta, prefixo);
    } catch (const db::DbError& e) {
        r.falha = falhaBanco(e);
        return r;
    }
    if (!leitura.ok()) {
        r.falha = leitura.falha;
        return r;
    }
    return importa(db, leitura.conjunto, numero, confirmaSobregravar);
}

// Replaces all stored versions of a number with those of the set, or changes nothing. A number
// that is not in the set and a refused question are ordinary outcomes, told by situacao without a
// fault.
ResultadoImportacao importa(const QSqlDatabase& db, const ConjuntoTroca& conjunto, const QString& numero,
                            const ConfirmaSobregravar& confirmaSobregravar)
{
    ResultadoImportacao r;
    if (numero == propostas::kNumProjeto) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::ProjetoDoUsuario;
        f.valor = numero;
        r.falha = f;
        return r;
    }
    r.semContagem = conjunto.semContagem;
    const auto achado = conjunto.porNumero.find(numero);
    if (achado == conjunto.porNumero.end()) {
        r.situacao = ResultadoImportacao::Situacao::NaoEncontrada;
        return r;
    }
    QString tabelaAtual;
    try {
        // Read before the transaction is opened, so that no table is locked while the user thinks
        // about the answer. The price of that is the second reading below.
        const Sobregravacao antes = leSobregravacao(db, numero, achado->second, conjunto.semComplementos);
        const bool existe = !antes.guardadas.isEmpty();
        // A missing callback counts as a no, so an existing proposal is not replaced without
        // consent. With no stored header there is nothing to ask and the callback is not called.
        if (existe && !(confirmaSobregravar && confirmaSobregravar(antes))) {
            r.situacao = ResultadoImportacao::Situacao::Cancelada;
            return r;
        }
        // The tables are held against other writers from the check to the end of the import.
        db::Transaction t(db, kBloqueioTroca);
        if (db::isServer(db))
            travaTabelas(db);
        // The delete takes what the question read, or nothing: every stored row of the number as it
        // was then.
        if (leSobregravacao(db, numero, achado->second, conjunto.semComplementos) != antes) {
            // Also covers a number that was not stored at the first reading and has been created
            // by someone else since: no question was asked about it, so it must not be deleted.
            FalhaTroca f;
            f.tipo = FalhaTroca::Tipo::SobregravacaoAlterada;
            f.proposta = numero;
            r.falha = f;
            return r;
        }
        const std::vector<TabelaTroca>& tabelas = tabelasTroca();
        // Deletes by number alone, so versions the files do not bring go too, as the question has
        // said. The order is reversed so that dependent rows go before the header they refer to.
        for (auto it = tabelas.rbegin(); it != tabelas.rend(); ++it) {
            tabelaAtual = it->tabela;
            db::exec(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(it->tabela), {numero});
        }
        // Inserts in export order, header first, so that rows exist before others refer to them.
        for (const TabelaTroca& tab : tabelas) {
            tabelaAtual = tab.tabela;
            ContagemTabela c;
            c.tabela = tab.tabela;
            const auto linhas = achado->second.find(tab.tabela);
            // A table without lines for this number gets no insert but still an entry with a count
            // of 0 in the result.
            if (linhas != achado->second.end() && !linhas->second.empty()) {
                QStringList colunas;
                std::vector<int> posicoes;
                // posicoes remembers which value positions belong to a real column, since
                // positions without one shift the two lists against each other.
                for (int i = 0; i < tab.valores(); ++i) {
                    if (tab.colunas.at(i).isEmpty())
                        continue;
                    colunas << tab.colunas.at(i);
                    posicoes.push_back(i);
                }
                // Must come before the batch is created, because the call appends the complement
                // columns to the list the batch is given.
                const std::vector<Juncao> juncoes = juncoesDe(tab, conjunto, numero, colunas);
                db::Lote lote(db, tab.tabela, colunas);
                QVariantList valores;
                for (const LinhaTroca& l : linhas->second) {
                    valores.clear();
                    for (int i : posicoes)
                        valores << l.valores.at(i);
                    // Follows the table's own values, in the order in which juncoesDe added the
                    // columns.
                    for (const Juncao& j : juncoes)
                        valores << j.valoresDe(l);
                    lote.adiciona(valores);
                }
                // Called before the count is read, so that the count covers the last rows handed
                // over too.
                lote.descarrega();
                c.linhas = int(lote.gravadas());
            }
            r.tabelas.push_back(c);
        }
        // From here on no single table is in hand; a fault in the checks below would otherwise be
        // blamed on the last one inserted.
        tabelaAtual.clear();
        // Both checks read the new rows within the same transaction. They come before the commit,
        // so a database error in them takes back the whole import.
        precosImportados(db, numero, conjunto.semComplementos, r);
        ausentes(db, numero, r);
        t.commit();
        r.situacao = ResultadoImportacao::Situacao::Importada;
    } catch (const db::DbError& e) {
        // The transaction has ended without commit, so the old rows are still in place, and the
        // counts are cleared because none of them holds.
        r.situacao = ResultadoImportacao::Situacao::Falhou;
        r.falha = falhaBanco(e, tabelaAtual);
        r.tabelas.clear();
    }
    return r;
}

namespace {

// The sense is that of a refusal: no value means that the operator may go on. If the right cannot
// be looked up because the database fails, that failure is returned and the operation does not
// take place either.
std::optional<FalhaTroca> recusaOperador(const QSqlDatabase& db, const Operador& o)
{
    try {
        if (ehAdministrador(db, o.login, o.administradores))
            return std::nullopt;
    } catch (const db::DbError& e) {
        return falhaBanco(e);
    }
    FalhaTroca f;
    f.tipo = FalhaTroca::Tipo::SemDireito;
    f.valor = o.login;
    return f;
}

} // namespace

// The right is checked before any row is read or file written. The overload it calls does no such
// check, so a caller acting for a user must come in through this one.
ResultadoExportacao exporta(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& prefixo)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoExportacao r;
        r.falha = f;
        return r;
    }
    return exporta(db, pasta, prefixo);
}

// Checked anew for the delete, as the right to export earlier is no proof that the operator still
// has it.
ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const Operador& operador,
                                   const ResultadoExportacao& exportacao)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoExclusao r;
        r.falha = f;
        return r;
    }
    return excluiExportadas(db, exportacao);
}

// Checked before the folder is read, so an operator without the right learns nothing about the
// files and is not asked about overwriting.
ResultadoImportacao importa(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& numero, const ConfirmaSobregravar& confirmaSobregravar)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoImportacao r;
        r.falha = f;
        return r;
    }
    return importa(db, pasta, numero, confirmaSobregravar);
}

} // namespace vortiga::troca
