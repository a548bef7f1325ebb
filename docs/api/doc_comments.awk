# doc_comments.awk FILE: Doxygen's input filter for the public headers. Their plain comments
# are the reference, so the headers stay as readable as they are:
#   - the comment that opens a file documents the file;
#   - a comment block right above a declaration documents it, and the overloads of the same
#     name that follow it with no comment of their own;
#   - a comment at the end of a declaration's line (and the lines of comment below it, in its
#     column) documents that declaration;
#   - a banner "// ---- Title ----" starts a section; comments inside function bodies, banners
#     and NOLINT notes stay plain.
# Every header lands in the reference group of its layer; the input-event sections of
# canvas.h in the events group.
# Plain awk (mawk or gawk), since doxygen needs nothing else.

function group_of(path) {
    if (path ~ /sudoku\/include\/sudoku\//) return "core"
    if (path ~ /bgi\/include\//) return "bgi"
    if (path ~ /\/(pose|common_def)\.h$/) return "poses"
    if (path ~ /\/canvas\.h$/) return "canvas"
    return "sprites"
}

# Reads s once outside string and character literals: scanned_code is the line without its
# literals and its // comment, scanned_col the comment's column (0 when none).
function scan(s,    i, c, q) {
    scanned_code = ""
    scanned_col = 0
    q = ""
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (q != "") {
            if (c == "\\") { i++; continue }
            if (c == q) q = ""
            continue
        }
        if (c == "\"" || c == "'") { q = c; continue }
        if (c == "/" && substr(s, i + 1, 1) == "/") { scanned_col = i; return }
        scanned_code = scanned_code c
    }
}

# The line without string and character literals and without its // comment.
function code_of(s) { scan(s); return scanned_code }

# Column of the line's trailing // comment (0 when none), found outside literals.
function comment_col(s) { scan(s); return scanned_col }

function is_comment(s) { return s ~ /^[ \t]*\/\// }
function is_blank(s) { return s ~ /^[ \t]*$/ }
function is_banner(s) { return s ~ /^[ \t]*\/\/ ----/ }
function is_plain_note(s) { return s ~ /NOLINT/ || s ~ /^[ \t]*\/\/\// }
function indent_of(s) { match(s, /^[ \t]*/); return substr(s, 1, RLENGTH) }

# Plain text: backslashes and tag-like <words> are not doxygen's commands.
function escaped(s) {
    gsub(/\\/, "\\\\\\\\", s)
    gsub(/</, "\\<", s)
    gsub(/>/, "\\>", s)
    return s
}

# A section of another layer's group (the input events of canvas.h): its names outside
# classes join that group.
function regroup(k) { return (current != group && !in_class[k]) ? " \\ingroup " current : "" }

# Names a declaration statement declares: "int a, b;" declares two.
function names_in(code,    i, c, depth, count) {
    count = 1
    depth = 0
    for (i = 1; i <= length(code); i++) {
        c = substr(code, i, 1)
        if (c == "(" || c == "<" || c == "[" || c == "{") depth++
        else if (c == ")" || c == ">" || c == "]" || c == "}") depth--
        else if (c == "," && depth == 0) count++
    }
    return count
}

# No brace, or a one-line body: "int f() const { return x; }".
function balanced(s,    code, opens, closes) {
    code = code_of(s)
    opens = gsub(/{/, "{", code)
    closes = gsub(/}/, "}", code)
    return opens == closes
}

# "int a, b;" as doxygen needs it to document each name: "int a; /** doc */ int b;" on the
# same line. The first name keeps its own documentation when first_doc is empty.
function one_name_each(s, doc, first_doc,    code, parts, count, prefix, out, r) {
    code = code_of(s)
    sub(/;[ \t]*$/, "", code)
    count = split(code, parts, ",")
    prefix = parts[1]
    sub(/[A-Za-z_][A-Za-z_0-9]*(\[[^]]*\])?[ \t]*$/, "", prefix)
    out = first_doc parts[1] ";"
    for (r = 2; r <= count; r++) out = out " /** " doc " */ " prefix trim(parts[r]) ";"
    return out
}

# The name a function declaration declares ("" for anything else).
function function_name(code) {
    if (code !~ /\(/) return ""
    sub(/\(.*/, "", code)
    sub(/.*[^A-Za-z_0-9~]/, "", code)
    return code
}

function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }

{ line[++n] = $0 }

END {
    group = group_of(FILENAME)
    file_name = FILENAME
    sub(/.*\//, "", file_name)
    about = ""
    current = group
    i = 1
    # The opening comment documents the file. The filter keeps every line where it was, so
    # that doxygen's warnings name the header's own lines: markers share lines.
    open_marks = "/** \\addtogroup " group " */ /** @{ */"
    if (is_comment(line[1])) {
        while (i <= n && is_comment(line[i])) {
            text = line[i]
            sub(/^[ \t]*\/\/ ?/, "", text)
            text = escaped(text)
            if (i == 1) {
                name = text
                sub(/: .*/, "", name)
                sub(/^[A-Za-z_0-9.]+: /, "", text)
                about = toupper(substr(text, 1, 1)) substr(text, 2)
                text = "/** \\file " name " " text
            }
            if (i > 1) about = about " " text
            if (i + 1 > n || !is_comment(line[i + 1])) text = text " \\ingroup " group " */ " open_marks
            print text
            i++
        }
    } else {
        print open_marks
    }

    # Pass over the rest: scope of each line (type scope or inside a body) and statements.
    depth = 0          # open braces
    body = 0           # open braces of function bodies and initialisers
    pending = ""       # code since the last ; { or } (to tell a class from a body)
    for (j = i; j <= n; j++) {
        at_type_scope[j] = (body == 0)
        in_class[j] = (depth > 0 && kind[depth] == "c")
        code = code_of(line[j])
        ends[j] = 0
        for (k = 1; k <= length(code); k++) {
            c = substr(code, k, 1)
            if (c == "{") {
                if (body > 0 || pending !~ /(class|struct|namespace|enum|union|extern)/) kind[++depth] = "b"
                else kind[++depth] = (pending ~ /(namespace|extern)/) ? "n" : "c"
                if (kind[depth] == "b") body++
                pending = ""
            } else if (c == "}") {
                if (depth > 0 && kind[depth] == "b") body--
                if (depth > 0) depth--
                pending = ""
                if (body == 0) ends[j] = 1
            } else if (c == ";") {
                pending = ""
                if (body == 0) ends[j] = 1
            } else {
                pending = pending c
            }
        }
        after_body[j] = (body == 0)
    }

    trailing_col = 0
    for (j = i; j <= n; j++) {
        s = line[j]
        if (!at_type_scope[j]) { print s; trailing_col = 0; continue }
        if (is_banner(s)) {
            # A banner may run over two lines: its text ends with dashes.
            title = s
            first_banner = j
            while (title !~ /-[ \t]*$/ && j < n && is_comment(line[j + 1])) title = title " " line[++j]
            current = (title ~ /Input event/) ? "events" : group
            for (k = first_banner; k <= j; k++) print "//"
            trailing_col = 0
            continue
        }
        if (is_comment(s)) {
            col = index(s, "//")
            if (trailing_col > 0 && col == trailing_col && !is_plain_note(s)) {
                # more of the comment at the end of the line above
                print substr(s, 1, col - 1) "///<" escaped(substr(s, col + 2))
                continue
            }
            trailing_col = 0
            # A block: documentation when code follows it directly.
            first = j
            while (j + 1 <= n && is_comment(line[j + 1]) && !is_banner(line[j + 1])) j++
            last = j
            documents = (j + 1 <= n && !is_blank(line[j + 1]) && !is_banner(line[j + 1]))
            # The run of declarations it heads: single statements without comments of their own.
            run = 0
            if (documents) {
                k = last + 1
                while (k <= n && !is_blank(line[k]) && !is_comment(line[k]) && at_type_scope[k] &&
                       after_body[k] && comment_col(line[k]) == 0 && balanced(line[k])) {
                    # one statement, perhaps over several lines
                    m = k
                    while (m <= n && !ends[m] && balanced(line[m])) m++
                    if (m > n || !ends[m] || comment_col(line[m]) != 0) break
                    statement = ""
                    for (r = k; r <= m; r++) statement = statement code_of(line[r])
                    if (run == 0) overloads = function_name(statement)
                    else if (overloads == "" || function_name(statement) != overloads) break
                    run += names_in(statement)
                    k = m + 1
                }
            }
            doc = ""
            for (k = first; k <= last; k++) {
                t = line[k]
                if (documents && !is_plain_note(t)) {
                    sub(/^[ \t]*\/\/ ?/, "", t)
                    doc = doc " " escaped(t)
                    t = indent_of(line[k]) "/// " escaped(t)
                    if (k == last) t = t regroup(last + 1)
                }
                print t
            }
            # The rest of the run: the same text, in front of each name.
            if (run > 1) {
                k = last + 1
                for (r = run; r > 0; k++) {
                    if (k > last + 1 && ends[k - 1]) s = "/** " doc regroup(k) " */ " line[k]
                    else s = line[k]
                    if (ends[k] && (k == last + 1 || ends[k - 1]) && code_of(line[k]) !~ /[(]/ &&
                        names_in(code_of(line[k])) > 1) {
                        s = one_name_each(line[k], doc regroup(k), (k == last + 1) ? "" : "/** " doc regroup(k) " */ ")
                    }
                    if (!ends[k]) { print s; continue }
                    statement = ""
                    for (m = k; m > last && (m == k || !ends[m]); m--) statement = code_of(line[m]) statement
                    r -= names_in(statement)
                    print s
                }
                j = k - 1
            }
            continue
        }
        if (about != "" && s ~ /^(class|struct) / && !is_comment(line[j - 1])) {
            name = s
            sub(/^(class|struct) /, "", name)
            sub(/[ :{;].*/, "", name)
            if (tolower(name ".h") == tolower(file_name)) s = "/** " about " */ " s
        }
        col = comment_col(s)
        code = trim(code_of(s))
        if (col > 0 && !is_plain_note(s) && code ~ /;$/ && code !~ /[(]/ && names_in(code) > 1) {
            doc = escaped(substr(s, col + 2)) regroup(j)
            s = one_name_each(s, doc, "/** " doc " */ ")
            trailing_col = 0
        } else if (col > 0 && !is_plain_note(s) && code ~ /[;,}]$|^[A-Za-z_][A-Za-z_0-9]*( = [^ ]+)?$/) {
            s = substr(s, 1, col - 1) "///<" escaped(substr(s, col + 2)) regroup(j)
            trailing_col = col
        } else {
            trailing_col = 0
        }
        print s
    }
    print "/** @} */"
}
