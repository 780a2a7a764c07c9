# shellcheck shell=bash
# The Qt cache's helpers (scripts/windows-qt.sh): sourced, not run. The
# caller defines say() for its messages.
#
#   qt_cache_unpack FILE SHA256 NAME MARKER PREFIX
#       checks FILE's sha256 against SHA256, unpacks it beside PREFIX, checks that its one folder
#       NAME holds MARKER (a path inside it), stamps it and puts it in PREFIX's place
#   qt_cache_fetch_source VERSION DIR APT_DIR
#       apt-get source qt6-base=VERSION into DIR, from the mirror that serves the installed
#       qt6-base-dev, with a private apt configuration under APT_DIR

qt_cache_unpack() {
    local file=$1 expected=$2 name=$3 marker=$4 prefix=$5 sum
    [ -f "$file" ] || { say "no such archive: $file"; exit 1; }
    sum=$(sha256sum "$file" | cut -d' ' -f1)
    if [ "$sum" != "$expected" ]; then
        say "$file: sha256 $sum, expected $expected"
        exit 1
    fi
    say "unpacking $file"
    mkdir -p "$(dirname "$prefix")"
    qt_cache_unpack_dir=$(mktemp -d "$(dirname "$prefix")/.unpack.XXXXXX")
    trap 'rm -rf "$qt_cache_unpack_dir"' EXIT
    tar -xJf "$file" -C "$qt_cache_unpack_dir"
    [ -f "$qt_cache_unpack_dir/$name/$marker" ] || { say "$file holds no $name/"; exit 1; }
    echo "archive sha256 $sum" >"$qt_cache_unpack_dir/$name/.complete"
    rm -rf "$prefix"
    mv "$qt_cache_unpack_dir/$name" "$prefix"
}

# A deb-src entry for the mirror that serves the installed qt6-base-dev, in a private apt
# configuration: the system's sources are left as they are.
qt_cache_fetch_source() {
    local version=$1 dir=$2 apt_dir=$3 line uri suite component
    line=$(apt-cache madison qt6-base-dev | awk -F'|' -v v="$version" \
        '{ gsub(/ /, "", $2) } $2 == v && $3 ~ / Packages *$/ { print $3; exit }')
    [ -n "$line" ] || { say "no mirror lists qt6-base-dev $version"; exit 1; }
    read -r uri suite _ <<<"$line"
    component=${suite#*/}
    suite=${suite%%/*}
    [ "$component" != "$suite" ] || component=main
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$component" \
        >"$apt_dir/sources.list.d/qt6-base-source.sources"
    local apt_options=(-o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir"
        -o APT::Sandbox::User=root -q)
    say "source of qt6-base $version from $uri $suite/$component"
    apt-get "${apt_options[@]}" update >&2
    (cd "$dir" && apt-get "${apt_options[@]}" source "qt6-base=$version" >&2)
}

# The one qt6-base-* folder apt-get source left in DIR.
qt_cache_source_dir() {
    local src
    src=$(find "$1" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$src" ] || { say "apt-get source gave no qt6-base folder"; exit 1; }
    echo "$src"
}
